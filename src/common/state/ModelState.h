#pragma once
// The scheduling model: job, operation, resource, group and calendar records.
struct ModelState
{
};
