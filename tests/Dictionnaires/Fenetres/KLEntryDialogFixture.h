#pragma once

// A family file for the tests of the edit dialogs of one dictionary entry:
// three media files, a few persons whose first names, surname and
// profession fill the dictionaries, the application's reserved first-name
// words, and an opener that records what the dialogs answer and closes them
// as the dictionary windows do. Alerts are answered by the fixture's
// scripted service.

#include "Application/Fenetres/KLWindowController.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "MainDocument/KLSaisieDicoWindowContracts.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLNameDictionaries.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include <functional>

// Hears the dialogs' answers, in order with the change notices, and closes
// the dialog's first level as an opener does.
class KLRecordingEntryOwner : public KLSaisieNomOwner,
                              public KLSaisiePrenomOwner,
                              public KLSaisieProfessionOwner
{
public:
    void retourSaisieNom(qint64 codeID) override { answer(QStringLiteral("nom %1").arg(codeID)); }
    void retourSaisiePrenom(qint64 codeID) override { answer(QStringLiteral("prenom %1").arg(codeID)); }
    void retourSaisieProfession(qint64 codeID, bool changed) override
    {
        answer(QStringLiteral("profession %1 %2").arg(codeID).arg(changed ? "true" : "false"));
    }

    QStringList log;
    // Closes the dialog when it answers (set by the test).
    std::function<void()> closeDialog;

private:
    void answer(const QString &text)
    {
        log << text;
        if (closeDialog)
            closeDialog();
    }
};

class KLEntryDialogFixture : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        seed(QStringLiteral("INSERT INTO Medias (CodeID, FilePath, FileNameUCD) VALUES "
                            "(50, '/photos/a.jpg', 'A.JPG'), (51, '/photos/b.jpg', 'B.JPG'), "
                            "(52, '/photos/c.jpg', 'C.JPG');"));
        KLProfession laboureur(&familyDocument());
        laboureur.setNomsProfession(QStringLiteral("laboureur"));
        ASSERT_TRUE(laboureur.saveProfession().ok());
        martin
            = person(QStringLiteral("Jehan Pierre"), QStringLiteral("Martin"), QStringLiteral("laboureur"));
        durand = person(
            QStringLiteral("Paul Jehan"), QStringLiteral("Durand"), QStringLiteral("Laboureur et meunier"));
        klEndTurn();
        KLNotificationCenter::defaultCenter().addObserver(
            &observer, KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) {
                owner.log << QStringLiteral("changed %1").arg(n.documentURL() == familyDocument().fileURL());
            });
    }
    void TearDown() override
    {
        KLNotificationCenter::defaultCenter().removeObserver(&observer);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLShippedFamilyFileFixture::TearDown();
    }

    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    qint64 count(const QString &sql) { return value(sql).toLongLong(); }
    // The links of an owner as "link:media:main" in link order.
    QString liens(qint64 owner)
    {
        return value(QStringLiteral("SELECT ifnull(group_concat(CodeID || ':' || XrefMedia || ':' || "
                                    "MediaPrincipal), '') FROM (SELECT * FROM LiensMedias "
                                    "WHERE XrefProprietaire = %1 ORDER BY CodeID)")
                         .arg(owner));
    }
    // A link written as the media strip writes it, at once.
    void attach(qint64 link, qint64 media, qint64 owner)
    {
        seed(QStringLiteral(
            "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (%1, %2, %3);")
                 .arg(link)
                 .arg(media)
                 .arg(owner));
    }
    qint64 person(const QString &prenoms, const QString &nom, const QString &profession)
    {
        KLIndividu p(&familyDocument());
        KLNom surname(&familyDocument());
        surname.setNom(nom);
        const auto nomID = KLRequeteNoms(&familyDocument()).codeIDNom(surname);
        EXPECT_TRUE(nomID.ok());
        p.setCodeNom(nomID.ok() ? nomID.value() : 1);
        p.setPrenoms(prenoms);
        p.setProfession(profession);
        EXPECT_TRUE(p.saveIndividu().ok());
        return p.codeID();
    }
    qint64 idOf(const char *table, const char *column, const QString &text)
    {
        return count(QStringLiteral("SELECT CodeID FROM %1 WHERE %2 = '%3'")
                         .arg(QLatin1String(table), QLatin1String(column), text));
    }
    static QString loc(const char *key) { return KLStringCat::localizedStringForKey(QLatin1String(key)); }
    // The texts of the last alert, "" without one.
    QString lastAlert() const
    {
        return alerts.requests.isEmpty() ? QString()
                                         : alerts.requests.last().messageText + QStringLiteral(" | ")
                + alerts.requests.last().informativeText;
    }
    // The opener closes the dialog's first level when it answers.
    void closeOnAnswer(KLWindowController &dialog)
    {
        owner.closeDialog = [&dialog] { dialog.closeModalFirstLevel(); };
    }

    KLScopedAppSupport appSupport;
    KLRecordingEntryOwner owner;
    QObject observer;
    qint64 martin = 0;
    qint64 durand = 0;
};
