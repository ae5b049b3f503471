#pragma once
// The dialogs of the command-line tools: messages go to standard error and are kept,
// questions take their safe default, nothing waits for a person.
#include "common/Dialogs.h"

#include <QStringList>

class ConsoleDialogs : public SilentDialogs
{
public:
    QStringList messages;

    void messageBox(const QString& text, const QString& title, MsgIcon icon) override;
};
