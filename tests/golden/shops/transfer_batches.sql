-- Transfer batches on the small shop: sawn blanks move on in batches of five, one
-- after the other; turned parts in batches of ten turned together (the cycle time is
-- then per batch).
UPDATE TASKS SET BatchSize = 5, BatchType = 1 WHERE Task_Num = 10;
UPDATE TASKS SET BatchSize = 10, BatchType = 2, CycleTime = 25 WHERE Task_Num = 20;
