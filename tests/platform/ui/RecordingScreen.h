#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

#include "platform/ui/ViewController.h"

// A screen that writes its lifecycle calls to a journal shared by the screens of a test, as
// "<name> <call>" ("A will-appear"), so a test compares the order of calls across screens.
class RecordingScreen : public platform::ViewController {
public:
    RecordingScreen(QString name, std::shared_ptr<QStringList> journal)
        : m_name(std::move(name)), m_journal(std::move(journal))
    {
    }

    static std::shared_ptr<RecordingScreen> make(const QString &name,
                                                 const std::shared_ptr<QStringList> &journal)
    {
        return std::make_shared<RecordingScreen>(name, journal);
    }

    void viewDidLoad() override { record("load"); }
    void viewWillAppear(bool) override { record("will-appear"); }
    void viewDidAppear(bool) override { record("did-appear"); }
    void viewWillDisappear(bool) override { record("will-disappear"); }
    void viewDidDisappear(bool) override { record("did-disappear"); }

private:
    void record(const QString &call) { m_journal->append(m_name + ' ' + call); }

    QString m_name;
    std::shared_ptr<QStringList> m_journal;
};

// Takes the journal's entries so far, leaving it empty.
inline QStringList takeJournal(QStringList &journal) { return std::exchange(journal, {}); }
