-- A small machining shop for the golden schedules: a saw and a lathe on two shifts, a
-- second lathe, a mill and two fitters on the day shift, eight work orders of three
-- part numbers with four operations each (saw, turn, mill, assemble). Times are in
-- minutes. The feature scripts beside it change one thing each on top of it.

INSERT INTO General_options (Option_Num, Option_Name, Option_Value, Option_Text) VALUES
  (1, 'US date format', 1, NULL),
  (2, 'Seconds per time unit', 60, NULL),
  (3, 'Horizon weeks', 26, NULL),
  (4, 'Start before due date (days)', 45, NULL),
  (5, 'Waiting time limit (days)', 15, NULL),
  (6, 'Priority by due date', 0, NULL),
  (7, 'Delay due to material', 0, NULL),
  (8, 'WIP reduction method', 1, NULL),
  (9, 'Add fixed quantity to demand', 0, NULL),
  (10, 'Campaign task name', NULL, NULL),
  (11, 'Cutoff days', 1, NULL),
  (12, 'Work orders from CSV files', 0, NULL),
  (13, 'Accuracy level', 0.25, NULL),
  (14, 'Maximum interval (hours)', 500, NULL);

INSERT INTO Calendar (Cal_ID, Cal_Num, Start_day, Start_time, Spare, End_Day, End_Time) VALUES
  ('Day shift', 1, 1, '07:00:00', NULL, 1, '15:30:00'),
  ('Day shift', 1, 2, '07:00:00', NULL, 2, '15:30:00'),
  ('Day shift', 1, 3, '07:00:00', NULL, 3, '15:30:00'),
  ('Day shift', 1, 4, '07:00:00', NULL, 4, '15:30:00'),
  ('Day shift', 1, 5, '07:00:00', NULL, 5, '15:30:00'),
  ('Two shifts', 2, 1, '06:00:00', NULL, 1, '22:00:00'),
  ('Two shifts', 2, 2, '06:00:00', NULL, 2, '22:00:00'),
  ('Two shifts', 2, 3, '06:00:00', NULL, 3, '22:00:00'),
  ('Two shifts', 2, 4, '06:00:00', NULL, 4, '22:00:00'),
  ('Two shifts', 2, 5, '06:00:00', NULL, 5, '22:00:00');

INSERT INTO Resources (Resource_Name, Resource_ID, Avail_Date, Calendar, Capacity, Seq_Num, Bottleneck) VALUES
  ('Band Saw', 'SAW1', NULL, 2, 1, 1, 0),
  ('CNC Lathe', 'LATHE1', NULL, 2, 1, 2, 0),
  ('Manual Lathe', 'LATHE2', NULL, 1, 1, 3, 0),
  ('Knee Mill', 'MILL1', NULL, 1, 1, 4, 0),
  ('Anna Roth', 'W-ROTH', NULL, 1, 1, 5, 0),
  ('Ben Sato', 'W-SATO', NULL, 1, 1, 6, 0);

INSERT INTO Groups (Group_Description, Group_ID, Bottleneck) VALUES
  ('Saws', 'SAWS', 0),
  ('Lathes', 'LATHES', 0),
  ('Mills', 'MILLS', 0),
  ('Fitters', 'FITTERS', 0);

INSERT INTO Resource_Group (Resource_ID, Group_ID, Preference) VALUES
  ('SAW1', 'SAWS', 1),
  ('LATHE1', 'LATHES', 2),
  ('LATHE2', 'LATHES', 1),
  ('MILL1', 'MILLS', 1),
  ('W-ROTH', 'FITTERS', 2),
  ('W-SATO', 'FITTERS', 1);

INSERT INTO Jobs (Job_Name, Job_ID, "Select", Priority, Penalty, Release_Date, Due_Date, Qty, Demand, Customer_Name, Job_Type, Job_Description, Sales_Order, Revenue) VALUES
  ('Shaft 1', 'WO-01', -1, 1, 0, '2027-01-04 06:00:00', '2027-01-06 16:00:00', 20, 0, 'Marrow', 'P-A', 'Shaft', 'SO-1', 1000),
  ('Flange 1', 'WO-02', -1, 2, 0, '2027-01-04 06:00:00', '2027-01-07 16:00:00', 30, 0, 'Tarn', 'P-B', 'Flange', 'SO-1', 1500),
  ('Shaft 2', 'WO-03', -1, 2, 0, '2027-01-04 06:00:00', '2027-01-08 16:00:00', 15, 0, 'Quenby', 'P-A', 'Shaft', 'SO-2', 800),
  ('Bracket 1', 'WO-04', -1, 1, 0, '2027-01-05 06:00:00', '2027-01-08 16:00:00', 25, 0, 'Sable', 'P-C', 'Bracket', 'SO-2', 1200),
  ('Flange 2', 'WO-05', -1, 3, 0, '2027-01-04 06:00:00', '2027-01-11 16:00:00', 10, 0, 'Hollis', 'P-B', 'Flange', 'SO-3', 600),
  ('Shaft 3', 'WO-06', -1, 3, 0, '2027-01-06 06:00:00', '2027-01-12 16:00:00', 40, 0, 'Marrow', 'P-A', 'Shaft', 'SO-3', 2000),
  ('Bracket 2', 'WO-07', -1, 2, 0, '2027-01-04 06:00:00', '2027-01-13 16:00:00', 20, 0, 'Tarn', 'P-C', 'Bracket', 'SO-4', 900),
  ('Flange 3', 'WO-08', -1, 1, 0, '2027-01-04 06:00:00', '2027-01-14 16:00:00', 25, 0, 'Sable', 'P-B', 'Flange', 'SO-4', 1300);

INSERT INTO TASKS (Job_ID, Task_Num, Task_Description, SetupTime, CycleTime, QtyForSetup, Preceded_By, External_Preced, ResRqmts, BatchSize, BatchType, ESTime, SameResource) VALUES
  ('WO-01', 10, 'Sawing', 15, 1, 0, NULL, NULL, 'SAWS', 1, 0, NULL, 0),
  ('WO-01', 20, 'Turning', 30, 4, 0, '10', NULL, 'LATHES', 1, 0, NULL, 0),
  ('WO-01', 30, 'Milling', 20, 3, 0, '20', NULL, 'MILLS', 1, 0, NULL, 0),
  ('WO-01', 40, 'Assembly', 0, 5, 0, '30', NULL, 'FITTERS', 1, 0, NULL, 0),
  ('WO-02', 10, 'Sawing', 15, 1.5, 0, NULL, NULL, 'SAWS', 1, 0, NULL, 0),
  ('WO-02', 20, 'Turning', 30, 3, 0, '10', NULL, 'LATHES', 1, 0, NULL, 0),
  ('WO-02', 30, 'Milling', 20, 2, 0, '20', NULL, 'MILLS', 1, 0, NULL, 0),
  ('WO-02', 40, 'Assembly', 0, 4, 0, '30', NULL, 'FITTERS', 1, 0, NULL, 0),
  ('WO-03', 10, 'Sawing', 15, 1, 0, NULL, NULL, 'SAWS', 1, 0, NULL, 0),
  ('WO-03', 20, 'Turning', 30, 4, 0, '10', NULL, 'LATHES', 1, 0, NULL, 0),
  ('WO-03', 30, 'Milling', 20, 3, 0, '20', NULL, 'MILLS', 1, 0, NULL, 0),
  ('WO-03', 40, 'Assembly', 0, 5, 0, '30', NULL, 'FITTERS', 1, 0, NULL, 0),
  ('WO-04', 10, 'Sawing', 10, 2, 0, NULL, NULL, 'SAWS', 1, 0, NULL, 0),
  ('WO-04', 20, 'Turning', 25, 2.5, 0, '10', NULL, 'LATHES', 1, 0, NULL, 0),
  ('WO-04', 30, 'Milling', 30, 4, 0, '20', NULL, 'MILLS', 1, 0, NULL, 0),
  ('WO-04', 40, 'Assembly', 0, 3, 0, '30', NULL, 'FITTERS', 1, 0, NULL, 0),
  ('WO-05', 10, 'Sawing', 15, 1.5, 0, NULL, NULL, 'SAWS', 1, 0, NULL, 0),
  ('WO-05', 20, 'Turning', 30, 3, 0, '10', NULL, 'LATHES', 1, 0, NULL, 0),
  ('WO-05', 30, 'Milling', 20, 2, 0, '20', NULL, 'MILLS', 1, 0, NULL, 0),
  ('WO-05', 40, 'Assembly', 0, 4, 0, '30', NULL, 'FITTERS', 1, 0, NULL, 0),
  ('WO-06', 10, 'Sawing', 15, 1, 0, NULL, NULL, 'SAWS', 1, 0, NULL, 0),
  ('WO-06', 20, 'Turning', 30, 4, 0, '10', NULL, 'LATHES', 1, 0, NULL, 0),
  ('WO-06', 30, 'Milling', 20, 3, 0, '20', NULL, 'MILLS', 1, 0, NULL, 0),
  ('WO-06', 40, 'Assembly', 0, 5, 0, '30', NULL, 'FITTERS', 1, 0, NULL, 0),
  ('WO-07', 10, 'Sawing', 10, 2, 0, NULL, NULL, 'SAWS', 1, 0, NULL, 0),
  ('WO-07', 20, 'Turning', 25, 2.5, 0, '10', NULL, 'LATHES', 1, 0, NULL, 0),
  ('WO-07', 30, 'Milling', 30, 4, 0, '20', NULL, 'MILLS', 1, 0, NULL, 0),
  ('WO-07', 40, 'Assembly', 0, 3, 0, '30', NULL, 'FITTERS', 1, 0, NULL, 0),
  ('WO-08', 10, 'Sawing', 15, 1.5, 0, NULL, NULL, 'SAWS', 1, 0, NULL, 0),
  ('WO-08', 20, 'Turning', 30, 3, 0, '10', NULL, 'LATHES', 1, 0, NULL, 0),
  ('WO-08', 30, 'Milling', 20, 2, 0, '20', NULL, 'MILLS', 1, 0, NULL, 0),
  ('WO-08', 40, 'Assembly', 0, 4, 0, '30', NULL, 'FITTERS', 1, 0, NULL, 0);
