-- Work-in-process reduction by method 2 (one pass, each job against its own completion).
UPDATE General_options SET Option_Value = 2 WHERE Option_Num = 8;
