#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Parvane"));
    QLabel placeholder(QStringLiteral("Parvane"));
    placeholder.resize(480, 320);
    placeholder.show();
    return QApplication::exec();
}
