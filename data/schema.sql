-- The input database of Corvane. Table and field names are the ones the program
-- reads; where a table is read by field position the order below is binding.
-- Date-times are ISO text "YYYY-MM-DD HH:MM:SS", times of day "HH:MM:SS", yes/no
-- fields the integers -1 (yes) and 0 (no).

-- General options, one row per option; the value is the third field (the campaign
-- task name of row 10 the fourth).
CREATE TABLE General_options (
  Option_Num INTEGER NOT NULL,
  Option_Name TEXT,
  Option_Value,
  Option_Text TEXT
);

-- Saved column layouts of the five grids.
CREATE TABLE GridData (
  GridNum INTEGER NOT NULL,
  ColumnNum INTEGER NOT NULL,
  ColumnName TEXT,
  ColumnWidth REAL,
  Visibility INTEGER
);

-- Work orders.
CREATE TABLE Jobs (
  Job_Name TEXT,
  Job_ID TEXT NOT NULL,
  "Select" INTEGER DEFAULT -1,
  Priority INTEGER,
  Penalty REAL,
  Release_Date TEXT,
  Due_Date TEXT,
  Qty REAL,
  Demand REAL,
  Customer_Name TEXT,
  Job_Type TEXT,
  Job_Description TEXT,
  Sales_Order TEXT,
  Revenue REAL
);

-- Operations of the work orders (the last six fields belong to rows written for
-- project-style work orders).
CREATE TABLE TASKS (
  Job_ID TEXT,
  Task_Num INTEGER,
  Task_Description TEXT,
  SetupTime REAL,
  CycleTime REAL,
  QtyForSetup REAL,
  Preceded_By TEXT,
  External_Preced TEXT,
  ResRqmts TEXT,
  BatchSize REAL,
  BatchType INTEGER,
  ESTime TEXT,
  SameResource INTEGER,
  Project_ID TEXT,
  Duration REAL,
  Unit_Run_Time REAL,
  Initial_Duration REAL,
  Milestone INTEGER,
  Outline_Level INTEGER
);

-- Project-style work orders written by the jobs-from-template dialog.
CREATE TABLE PROJECTS (
  Project_Name TEXT,
  Project_ID TEXT,
  "Select" INTEGER,
  Priority INTEGER,
  Penalty REAL,
  Qty REAL,
  Customer_Name TEXT,
  Prj_Type TEXT,
  Prj_Description TEXT
);

-- Routing templates, one row per operation.
CREATE TABLE Routing_templates (
  Template_Num TEXT NOT NULL,
  Task_Num INTEGER,
  Task_Description TEXT,
  SetupTime REAL,
  CycleTime REAL,
  QtyForSetup REAL,
  Preceded_By TEXT,
  ResRqmts TEXT,
  BatchSize REAL,
  BatchType INTEGER,
  ESTime TEXT,
  SameResource INTEGER
);

-- Resources (machines and workers), groups and the mapping between them.
CREATE TABLE Resources (
  Resource_Name TEXT,
  Resource_ID TEXT,
  Avail_Date TEXT,
  Calendar INTEGER,
  Capacity REAL,
  Seq_Num INTEGER,
  Bottleneck INTEGER
);

CREATE TABLE Groups (
  Group_Description TEXT,
  Group_ID TEXT,
  Bottleneck INTEGER
);

CREATE TABLE Resource_Group (
  Resource_ID TEXT,
  Group_ID TEXT,
  Preference REAL
);

-- Weekly shift calendars, read by position: days 1 = Monday .. 7 = Sunday; an end
-- on day 1 at 00:00:00 is the end of the week. Spare is never used.
CREATE TABLE Calendar (
  Cal_ID TEXT,
  Cal_Num INTEGER NOT NULL,
  Start_day INTEGER,
  Start_time TEXT,
  Spare TEXT,
  End_Day INTEGER,
  End_Time TEXT
);

-- Calendar exceptions: shop-wide periods and worker patterns; On_or_off -1 marks
-- working time, 0 time off.
CREATE TABLE CalExcep_periodsShop (
  Period_ID INTEGER PRIMARY KEY,
  Start_time TEXT,
  End_time TEXT,
  On_or_off INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE CalExcepWorkers (
  CalExcep_name TEXT,
  Activated INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE CalExcep_McListWorkers (
  CalExcep_name TEXT,
  MC_ID TEXT
);

CREATE TABLE CalExcep_periodsWorkers (
  CalExcep_name TEXT,
  Start_time TEXT,
  End_time TEXT,
  On_or_off INTEGER NOT NULL DEFAULT 0
);

-- Plan by quantity.
CREATE TABLE ProductionPlanQty (
  Template_Num TEXT,
  Job_ID TEXT,
  Part_Number TEXT,
  Qty REAL,
  Release_Date TEXT,
  Due_Date TEXT,
  Count INTEGER,
  Priority INTEGER,
  Selected INTEGER
);

-- Sequence-dependent setup times: the setup of task Task_Description for part
-- Prj_Type after part Predecessor, in the input time unit.
CREATE TABLE SeqDepTimes (
  Task_Description TEXT,
  Prj_Type TEXT,
  Predecessor TEXT,
  Duration REAL
);

-- Plan by periods.
CREATE TABLE PlanPeriods (
  Period_Name TEXT,
  Start_Date TEXT,
  End_Date TEXT
);

CREATE TABLE ProductionPlanPeriods (
  Item_Number TEXT,
  Period_Name TEXT,
  Qty REAL
);

-- Production stages.
CREATE TABLE ProdStages (
  Stage_Num INTEGER,
  Stage_Name TEXT
);

-- Schedule export. Misc.Value holds a text in row 1 and a number in row 2.
CREATE TABLE Misc (
  RowNum INTEGER,
  Value
);

CREATE TABLE Scheduled_Orders (
  ProjectNum INTEGER,
  Job_Name TEXT,
  Job_ID TEXT,
  Priority INTEGER,
  CurLoc INTEGER,
  Release_Date TEXT,
  Start_Time TEXT,
  Finish_Time TEXT,
  Due_Date TEXT,
  Customer_Name TEXT,
  Job_Type TEXT,
  Job_Description TEXT,
  Sales_Order TEXT,
  Revenue REAL,
  Qty_Remaining INTEGER
);

CREATE TABLE Scheduled_Routings (
  ProjectNum INTEGER,
  Job_ID TEXT,
  Task_Num INTEGER,
  Task_Description TEXT,
  Resources TEXT,
  Resources_Text TEXT,
  SetupTime REAL,
  Oper_StartTime TEXT,
  Oper_CompTime TEXT
);

CREATE TABLE Scheduled_Groups (
  SerialNum INTEGER,
  GroupNum INTEGER,
  Group_ID TEXT,
  Job_ID TEXT,
  Task_Desc TEXT,
  Oper_StartTime REAL,
  Oper_CompTime REAL,
  Oper_StartDate TEXT,
  Oper_CompDate TEXT,
  Resources TEXT,
  Due_Date TEXT,
  Job_Index INTEGER,
  Task_Index INTEGER,
  Waiting_Time INTEGER,
  SetupTime INTEGER
);
