-- Calendar exceptions on the small shop: a shop holiday on the Wednesday, a Saturday
-- morning worked, a vacation of one fitter (activated) and a training day of the other
-- (not activated, so it changes nothing).
INSERT INTO CalExcep_periodsShop (Start_time, End_time, On_or_off) VALUES
  ('2027-01-06 00:00:00', '2027-01-06 23:59:00', 0),
  ('2027-01-09 07:00:00', '2027-01-09 12:00:00', -1);

INSERT INTO CalExcepWorkers (CalExcep_name, Activated) VALUES
  ('Vacation Roth', -1),
  ('Training Sato', 0);

INSERT INTO CalExcep_McListWorkers (CalExcep_name, MC_ID) VALUES
  ('Vacation Roth', 'W-ROTH'),
  ('Training Sato', 'W-SATO');

INSERT INTO CalExcep_periodsWorkers (CalExcep_name, Start_time, End_time, On_or_off) VALUES
  ('Vacation Roth', '2027-01-04 00:00:00', '2027-01-08 23:59:00', 0),
  ('Training Sato', '2027-01-05 07:00:00', '2027-01-05 15:30:00', 0);
