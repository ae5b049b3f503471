#pragma once
// The resource picker as the editors call it: a modal list of IDs (resource groups,
// then resources) from which the planner takes one, by a double click or "&OK".
#include <QDialog>
#include <optional>

class GuiDialogs;
class QListWidget;
class QPushButton;

class ResourcePickerDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ResourcePickerDialog(const QStringList& ids, QWidget* parent = nullptr);

    // The ID taken, nullopt until one was.
    std::optional<QString> chosen() const { return chosen_; }

    QListWidget* lstResources;
    QPushButton* cmdOK;
    QPushButton* cmdClose;

private:
    void take();

    std::optional<QString> chosen_;
};

// Makes the program's dialogs answer a pick from the resource picker with this list.
void pickResourcesFromList(GuiDialogs& dialogs);
