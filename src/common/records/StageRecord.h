#pragma once
// One production stage: its number and name. Stages are counted from 1.
#include <QString>
#include <cstdint>

struct StageRecord
{
    std::int16_t StageNum = 0;
    QString StageName;
};
