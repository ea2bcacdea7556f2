#pragma once
// A mail hand-off that records the mails instead of handing them to a mail program, with a
// copy of every attachment's bytes taken at hand-over; installed while it lives.
#include "mailhandoff.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace ovxtest {

class RecordingMailHandOff : public ovx::MailHandOff
{
public:
    RecordingMailHandOff() { ovx::MailHandOff::setInstance(this); }
    ~RecordingMailHandOff() override { ovx::MailHandOff::setInstance(nullptr); }
    Result handOver(const ovx::MailMessage &message) override
    {
        mails << message;
        QList<QByteArray> contents;
        for (const ovx::MailAttachment &attachment : message.attachments) {
            QFile file(attachment.path);
            contents << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        }
        attachmentContents << contents;
        return result;
    }
    // The answer every hand-over gets.
    Result result = HandedOver;
    QList<ovx::MailMessage> mails;
    QList<QList<QByteArray>> attachmentContents;
};

} // namespace ovxtest
