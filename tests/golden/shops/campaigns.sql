-- Campaigns on the small shop: the turning of each part number runs on one lathe per
-- due-date window of three days.
UPDATE General_options SET Option_Text = 'Turning' WHERE Option_Num = 10;
UPDATE General_options SET Option_Value = 3 WHERE Option_Num = 11;
