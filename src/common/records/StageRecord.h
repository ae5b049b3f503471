#pragma once
// One production stage: a numbered step of the shop's flow and its work-centre ID.
#include <QString>
#include <cstdint>

struct StageRecord
{
    std::int16_t StageNum = 0;
    QString StageName;
};
