/*
 * Controller of the about box. createView builds an AboutView and connects its OK button to
 * unload, so the box closes through the controller's normal path. The view fixes its width and
 * takes the height its wrapped texts need. onLoaded then fixes the size of the document-area frame
 * and leaves only a close box in its title bar.
 */
#include "shell/frmAbout.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Each label gets an object name, so setControlText and setControlVisible can reach it by that
// name.
QLabel* namedLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// The box closes on Enter and Escape wherever the focus stands inside it.
class AboutView : public QWidget
{
public:
    AboutView()
    {
        setWindowTitle(QStringLiteral("About Corvane"));

        auto* picIcon = namedLabel(this, "picIcon", QString());
        // The application's icon is used, or a standard style icon when none is set, drawn at 32
        // by 32 pixels.
        QIcon icon = QApplication::windowIcon();
        if (icon.isNull())
            icon = style()->standardIcon(QStyle::SP_ComputerIcon);
        picIcon->setPixmap(icon.pixmap(32, 32));
        picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

        auto* lblTitle = namedLabel(this, "lblTitle", QStringLiteral("Corvane"));
        QFont titleFont = lblTitle->font();
        // The title is 1.6 times the default size, so a 9 point font becomes 14.4 points.
        titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
        titleFont.setBold(true);
        lblTitle->setFont(titleFont);
        auto* lblPurpose =
            namedLabel(this, "lblPurpose", QStringLiteral("A Tool for Production Planning and Analysis"));
        auto* lblVersion = namedLabel(this, "lblVersion", QStringLiteral("Version 1.0.0"));
        // Taken from frmAbout::descriptionText, so the view and any other caller use the same
        // text.
        auto* lblDescription = namedLabel(this, "lblDescription", frmAbout::descriptionText());
        lblDescription->setWordWrap(true);
        auto* lblDisclaimer = namedLabel(
            this, "lblDisclaimer",
            QStringLiteral("For further details, ask the supplier from whom you received this program."));
        lblDisclaimer->setWordWrap(true);
        auto* lblNotice = namedLabel(
            this, "lblNotice",
            QStringLiteral("This program is provided as it is, without warranty of any kind. Schedules are "
                           "only as good as the data they are built from: check them before you act on "
                           "them."));
        lblNotice->setWordWrap(true);
        lblNotice->setFrameShape(QFrame::StyledPanel);
        lblNotice->setMargin(4);

        cmdOK = new QPushButton(QStringLiteral("OK"), this);
        cmdOK->setObjectName(QStringLiteral("cmdOK"));
        cmdOK->setMinimumWidth(90);

        auto* texts = new QVBoxLayout;
        for (QLabel* l : {lblTitle, lblPurpose, lblVersion})
            texts->addWidget(l);
        texts->addSpacing(8);
        texts->addWidget(lblDescription);
        auto* top = new QHBoxLayout;
        top->addWidget(picIcon);
        top->addLayout(texts, 1);

        auto* bottom = new QHBoxLayout;
        bottom->addWidget(lblNotice, 1);
        // Top alignment keeps the button level with the top of the notice instead of centred
        // beside it.
        bottom->addWidget(cmdOK, 0, Qt::AlignTop);

        auto* layout = new QVBoxLayout(this);
        layout->addLayout(top);
        layout->addSpacing(6);
        layout->addWidget(lblDisclaimer);
        layout->addLayout(bottom);

        // A fixed width lets the wrapped texts settle their height.
        setFixedWidth(460);
        // With word-wrapped labels, the layout can give a height for the fixed width.
        // heightForWidth returns -1 when it cannot, and the size hint's height is used then.
        setFixedHeight(heightForWidth(460) > 0 ? heightForWidth(460) : sizeHint().height());
        // Resizing explicitly sets WA_Resized, which load reads to size the document-area frame
        // around this view.
        resize(size()); // a size of its own, which the frame keeps
    }

    QPushButton* cmdOK;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Return, Enter and Escape that reach the view click OK, which leads through the clicked
        // signal to unload.
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            cmdOK->click();
            return;
        default:
            // All other keys get the base class's handling.
            QWidget::keyPressEvent(event);
        }
    }
};
} // namespace

frmAbout::frmAbout(ProgramState& state, WindowRegistry& registry) : WindowController(Id, state, registry) {}

QString frmAbout::descriptionText()
{
    return QStringLiteral("Corvane is a simple, powerful and low-cost  software tool for analyzing ") +
           QStringLiteral("workflow in mixed production with respect to many factors including resource "
                          "availability. ") +
           QStringLiteral("It provides extensive what-if analysis capability and facilitates ") +
           QStringLiteral("optimal planning in sequential production.");
}

QWidget* frmAbout::createView()
{
    auto* v = new AboutView;
    // The controller is the connection's context, so the connection ends when the controller is
    // destroyed.
    connect(v->cmdOK, &QPushButton::clicked, this, [this] { unload(); });
    return v;
}

void frmAbout::onLoaded()
{
    // A fixed border with a close box only.
    auto* frame = qobject_cast<QMdiSubWindow*>(outerWidget());
    // When the box is a window of its own there is no document-area frame, and its flags are left
    // as they are.
    if (!frame)
        return;
    // Without the minimize and maximize hints, the title bar shows only the close box.
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The frame already has the size load gave it around the view, and this fixes it so the user
    // cannot resize it.
    frame->setFixedSize(frame->size());
}
