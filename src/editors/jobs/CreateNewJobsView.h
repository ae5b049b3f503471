#pragma once
// The controls of the "Create Jobs" dialog: the Job ID, priority (with its increment
// box), quantity, dates, item number and description and the number of copies, one
// labelled box a row; "Save to File" below them; "&Exit" at the top right and
// "Create &Jobs" at the bottom right. A window smaller than its controls scrolls them.
#include <QScrollArea>

class QCheckBox;
class QLineEdit;
class QPushButton;

class CreateNewJobsView : public QScrollArea
{
    Q_OBJECT
public:
    explicit CreateNewJobsView(QWidget* parent = nullptr);

    QLineEdit* txtJobIDForCopies;
    QLineEdit* txtPriority;
    QCheckBox* chkPriorityIncrement;
    QLineEdit* txtQty;
    QLineEdit* txtESTime;
    QLineEdit* txtDueDate;
    QLineEdit* txtItemNum;
    QLineEdit* txtItemDescription;
    QLineEdit* txtCopyCount;
    QCheckBox* chkFileSave;
    QPushButton* cmdCreateJobs;
    QPushButton* cmdClose;
};
