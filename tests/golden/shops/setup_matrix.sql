-- Sequence-dependent setups of the turning on the small shop: changing between part
-- numbers takes from five minutes to two hours, by the part that ran before.
INSERT INTO SeqDepTimes (Task_Description, Prj_Type, Predecessor, Duration) VALUES
  ('Turning', 'P-A', 'P-B', 120),
  ('Turning', 'P-A', 'P-C', 60),
  ('Turning', 'P-B', 'P-A', 5),
  ('Turning', 'P-B', 'P-C', 90),
  ('Turning', 'P-C', 'P-A', 45),
  ('Turning', 'P-C', 'P-B', 10);
