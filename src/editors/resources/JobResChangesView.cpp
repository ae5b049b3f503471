/*
 * Builds the what-if block change form as two frames of rows above a right-aligned Close button.
 * In each row, a check box in column 0 stands beside a text field or a frame of two option buttons
 * in column 1. Every field and option frame starts disabled, and the check box's toggled signal
 * drives its enabled state, so a value can be entered only while its box is ticked. Object names
 * match the member names. showContext later hides the frame that does not belong to the caller's
 * context.
 */
#include "editors/resources/JobResChangesView.h"

#include "editors/resources/frmJobResChanges.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Creates a T from its caption and parent and gives it an object name. Only types whose
// constructor takes a caption and then a parent fit here, as the group boxes, check boxes, option
// buttons and push buttons used below do.
template <typename T> T* named(QWidget* parent, const char* name, const QString& caption = QString())
{
    auto* w = new T(caption, parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QLineEdit* field(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    // Starts disabled to match the unticked check box that enables() later ties to it.
    e->setEnabled(false);
    return e;
}

// A frame of two option buttons, disabled until its check box is ticked.
QGroupBox* options(QWidget* parent, const char* name, QRadioButton* a, QRadioButton* b)
{
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QLatin1String(name));
    auto* row = new QHBoxLayout(frame);
    // Both buttons are reparented into the same frame, which makes them auto-exclusive with each
    // other only, so choosing Schedule never clears Available in the other frame.
    a->setParent(frame);
    b->setParent(frame);
    row->addWidget(a);
    row->addWidget(b);
    // Disabling the frame disables both of its buttons with it.
    frame->setEnabled(false);
    return frame;
}

// The check box enables its field.
void enables(QCheckBox* box, QWidget* field)
{
    // The toggled flag goes straight into setEnabled, so unticking the box disables the field
    // again. The connection ends when either widget is destroyed.
    QObject::connect(box, &QCheckBox::toggled, field, &QWidget::setEnabled);
}

} // namespace

JobResChangesView::JobResChangesView(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Block Changes for What-IF Analysis"));

    fraJobBasicInfo = named<QGroupBox>(this, "fraJobBasicInfo", QStringLiteral("Job Basic Information"));
    chkCommonPriority =
        named<QCheckBox>(fraJobBasicInfo, "chkCommonPriority", QStringLiteral("Common Priority"));
    txtPriority = field(fraJobBasicInfo, "txtPriority");
    chkReleaseDate = named<QCheckBox>(fraJobBasicInfo, "chkReleaseDate", QStringLiteral("Release Date"));
    txtReleaseDate = field(fraJobBasicInfo, "txtReleaseDate");
    chkDueDate = named<QCheckBox>(fraJobBasicInfo, "chkDueDate", QStringLiteral("Due Date"));
    txtDueDate = field(fraJobBasicInfo, "txtDueDate");
    chkJobScheduleDecision =
        named<QCheckBox>(fraJobBasicInfo, "chkJobScheduleDecision", QStringLiteral("Job Schedule"));
    chkJobScheduleDecision->setToolTip(QStringLiteral("Common Schedule Decision"));
    // Made with the view as parent for now; options() moves it into its frame.
    optSchedule = named<QRadioButton>(this, "optSchedule", QStringLiteral("Schedule"));
    optNoSchedule = named<QRadioButton>(this, "optNoSchedule", QStringLiteral("No Schedule"));
    fraScheduleDecision = options(fraJobBasicInfo, "fraScheduleDecision", optSchedule, optNoSchedule);
    // A layout constructed on the frame becomes that frame's layout.
    auto* jobs = new QGridLayout(fraJobBasicInfo);
    jobs->addWidget(chkCommonPriority, 0, 0);
    jobs->addWidget(txtPriority, 0, 1);
    jobs->addWidget(chkReleaseDate, 1, 0);
    jobs->addWidget(txtReleaseDate, 1, 1);
    jobs->addWidget(chkDueDate, 2, 0);
    jobs->addWidget(txtDueDate, 2, 1);
    jobs->addWidget(chkJobScheduleDecision, 3, 0);
    jobs->addWidget(fraScheduleDecision, 3, 1);

    fraResourceInfo = named<QGroupBox>(this, "fraResourceInfo", QStringLiteral("Resource Into"));
    chkResAvailability =
        named<QCheckBox>(fraResourceInfo, "chkResAvailability", QStringLiteral("Resource Availability"));
    optAvailable = named<QRadioButton>(this, "optAvailable", QStringLiteral("Available"));
    optUnavailable = named<QRadioButton>(this, "optUnavailable", QStringLiteral("Unavailable"));
    fraAvailability = options(fraResourceInfo, "fraAvailability", optAvailable, optUnavailable);
    chkAvailableDate =
        named<QCheckBox>(fraResourceInfo, "chkAvailableDate", QStringLiteral("Available Date"));
    txtAvailableDate = field(fraResourceInfo, "txtAvailableDate");
    // The available date cannot be asked for here.
    chkAvailableDate->hide();
    txtAvailableDate->hide();
    chkResCalNum =
        named<QCheckBox>(fraResourceInfo, "chkResCalNum", QStringLiteral("Resource Calendar    #"));
    txtResCalNum = field(fraResourceInfo, "txtResCalNum");
    chkCapacity = named<QCheckBox>(fraResourceInfo, "chkCapacity", QStringLiteral("Capacity"));
    txtCapacity = field(fraResourceInfo, "txtCapacity");
    auto* res = new QGridLayout(fraResourceInfo);
    res->addWidget(chkResAvailability, 0, 0);
    res->addWidget(fraAvailability, 0, 1);
    res->addWidget(chkAvailableDate, 1, 0);
    res->addWidget(txtAvailableDate, 1, 1);
    res->addWidget(chkResCalNum, 2, 0);
    res->addWidget(txtResCalNum, 2, 1);
    res->addWidget(chkCapacity, 3, 0);
    res->addWidget(txtCapacity, 3, 1);

    // These are wired after every pair exists. Each box starts unticked, so no field is enabled
    // until its box is toggled.
    enables(chkCommonPriority, txtPriority);
    enables(chkReleaseDate, txtReleaseDate);
    enables(chkDueDate, txtDueDate);
    enables(chkJobScheduleDecision, fraScheduleDecision);
    enables(chkResAvailability, fraAvailability);
    enables(chkAvailableDate, txtAvailableDate);
    enables(chkResCalNum, txtResCalNum);
    enables(chkCapacity, txtCapacity);

    cmdClose = named<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraJobBasicInfo);
    layout->addWidget(fraResourceInfo);
    // The stretch takes the spare height, including the space of a hidden frame, so the frames
    // stay at the top and Close stays at the bottom.
    layout->addStretch();
    // Created without a parent; addLayout below takes it over.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
}

void JobResChangesView::showContext(const QString& context)
{
    // Both frames are set on every call, so a later call with another context undoes an earlier
    // hide. Each test compares the whole string.
    fraJobBasicInfo->setVisible(context != frmJobResChanges::ResourceContext);
    fraResourceInfo->setVisible(context != frmJobResChanges::JobContext);
}
