#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow frame;
    frame.setObjectName(QStringLiteral("mdifrmMain"));
    frame.setWindowTitle(QStringLiteral("Corvane - For Production Line Simulation"));
    frame.showMaximized();
    return app.exec();
}
