#pragma once
// The UI service of the command-line tools: messages go to standard error and are kept,
// questions take their safe default, nothing waits for a person.
#include "common/UiService.h"

#include <QStringList>

class ConsoleUiService : public SilentUiService
{
public:
    QStringList messages;

    void messageBox(const QString& text, const QString& title, MsgIcon icon) override;
};
