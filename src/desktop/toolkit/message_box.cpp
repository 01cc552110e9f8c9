#include "desktop/toolkit/message_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "texts/catalogue.h"

namespace {

// The real boxes: a critical icon, one OK button, and no other window of the
// program reachable until the user has closed it.
class QtMessageBoxService : public MessageBoxService {
public:
    void show(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) override
    {
        QMessageBox box(iconOf(icon), title, text, QMessageBox::Ok, parent);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }

private:
    static QMessageBox::Icon iconOf(MessageIcon icon)
    {
        switch (icon) {
            case MessageIcon::Error:
                return QMessageBox::Critical;
        }
        return QMessageBox::Critical;
    }
};

QtMessageBoxService& defaultService()
{
    static QtMessageBoxService service;
    return service;
}

MessageBoxService*& currentService()
{
    static MessageBoxService* service = &defaultService();
    return service;
}

}  // namespace

MessageBoxService& messageBoxService()
{
    return *currentService();
}

MessageBoxService* replaceMessageBoxService(MessageBoxService* service)
{
    // A null service puts the real boxes back, so a guard can always restore.
    MessageBoxService* previous = currentService();
    currentService() = service ? service : &defaultService();
    return previous;
}

QString applicationTitleOf(const QString& executablePath)
{
    // completeBaseName drops only the last extension, as "my.tool.exe" keeps "my.tool".
    const QString name = QFileInfo(executablePath).completeBaseName();
    if (name.isEmpty()) return name;
    // The first letter is upper case so that the lower-case executable names of
    // Unix still give the title "Depletion".
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QString applicationTitle()
{
    return applicationTitleOf(QCoreApplication::applicationFilePath());
}

QString executableFileName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

QString failureReportText(const QString& message)
{
    return QString::fromStdString(texts::failureReportText(message.toStdString()));
}

void showFailureReport(QWidget* parent, const QString& message)
{
    messageBoxService().show(parent, applicationTitle(), failureReportText(message), MessageIcon::Error);
}
