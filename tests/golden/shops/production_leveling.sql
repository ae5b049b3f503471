-- Demand rates (units an hour) for production leveling on the small shop; with
-- leveling on, the quantities come from these rates and the cycle count.
UPDATE Jobs SET Demand = 0.05;
UPDATE Jobs SET Demand = 0.1 WHERE Job_Type = 'P-A';
