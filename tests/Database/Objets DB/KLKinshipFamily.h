#pragma once

// A family over three generations for the tests of kinship headings, union
// texts and shared ancestors, built through the program's records:
//
//   jean (m) x marie (f)                      [union parents]
//   ├── paul (m) x claire (f)                 [union couple]
//   │   ├── louis (m) x alice (f)             [union sonUnion]
//   │   │   └── leon (m)
//   │   ├── lucie (f)
//   │   └── dominique (?)
//   └── anne (f)
//   jean's son by no recorded mother: henri (m) x rose (f)   [union halfUnion]
//
// Every Moreau's surname is "Moreau", every spouse from outside "Durand".

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLUnion.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLNameDictionaries.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <string>

// Qt strings compared as standard strings, so that failures print them.
inline std::string klStd(const QString &text)
{
    return text.toStdString();
}

class KLKinshipFamily : public KLShippedFamilyFileFixture
{
public:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // Surnames in capitals, first names capitalised, surname first.
        setting("KLPrefsCaseNom", 1);
        setting("KLPrefsCasePrenom", 2);
        setting("KLPrefsOrderNomPrenom", 0);
        moreau = newNom(QStringLiteral("Moreau"));
        durand = newNom(QStringLiteral("Durand"));
        jean = newPerson(QStringLiteral("Jean"), 'm', moreau);
        marie = newPerson(QStringLiteral("Marie"), 'f', durand);
        paul = newPerson(QStringLiteral("Paul"), 'm', moreau, jean, marie);
        anne = newPerson(QStringLiteral("Anne"), 'f', moreau, jean, marie);
        henri = newPerson(QStringLiteral("Henri"), 'm', moreau, jean);
        rose = newPerson(QStringLiteral("Rose"), 'f', durand);
        claire = newPerson(QStringLiteral("Claire"), 'f', durand);
        louis = newPerson(QStringLiteral("Louis"), 'm', moreau, paul, claire);
        lucie = newPerson(QStringLiteral("Lucie"), 'f', moreau, paul, claire);
        dominique = newPerson(QStringLiteral("Dominique"), '?', moreau, paul, claire);
        alice = newPerson(QStringLiteral("Alice"), 'f', durand);
        leon = newPerson(QStringLiteral("Leon"), 'm', moreau, louis, alice);
        parents = newUnion(jean, marie);
        couple = newUnion(paul, claire);
        sonUnion = newUnion(louis, alice);
        halfUnion = newUnion(henri, rose);
    }

    void TearDown() override
    {
        for (const QString &key : std::as_const(m_settings))
            KLUserDefaults::standardUserDefaults().removeObjectForKey(key);
        KLDate::setAujourdhui(QDate());
        KLShippedFamilyFileFixture::TearDown();
    }

    MyDocument &doc() { return familyDocument(); }

    // A setting for the test only: the stored value goes at the end.
    void setting(const char *key, const QVariant &value)
    {
        const QString name = QString::fromLatin1(key);
        m_settings << name;
        KLUserDefaults::standardUserDefaults().setObject(value, name);
    }

    qint64 newNom(const QString &text)
    {
        KLNom nom(&doc());
        nom.setNom(text);
        EXPECT_TRUE(nom.saveNom().ok());
        return nom.codeID();
    }
    qint64 newPerson(const QString &prenoms, qint64 sexe, qint64 nom, qint64 pere = 0, qint64 mere = 0)
    {
        KLIndividu p(&doc());
        p.setCodeNom(nom);
        p.setPrenoms(prenoms);
        p.setSexe(sexe);
        p.setCodePere(pere);
        p.setCodeMere(mere);
        EXPECT_TRUE(p.saveIndividu().ok());
        return p.codeID();
    }
    qint64 newUnion(qint64 epoux, qint64 epouse)
    {
        KLUnion u(&doc());
        u.setEpouxID(epoux);
        u.setEpouseID(epouse);
        EXPECT_TRUE(u.saveUnionWithoutUndo().ok());
        return u.codeID();
    }
    qint64 newEvent(qint64 owner, qint64 type, const QString &date = QString(), qint64 lieu = 0)
    {
        KLEvenement e(&doc());
        e.setCodeProprietaire(owner);
        e.setEventType(type);
        e.setDateGed(date);
        e.setCodeLieu(lieu);
        EXPECT_TRUE(e.saveEvenement().ok());
        return e.codeID();
    }
    KLIndividu person(qint64 id) { return KLIndividu(id, &doc()); }
    KLUnion unionOf(qint64 id) { return KLUnion(id, &doc()); }

    KLScopedAppSupport appSupport;
    // English unless a test asks for another language.
    KLScopedLanguage english { QStringLiteral("en") };
    qint64 moreau = 0, durand = 0;
    qint64 jean = 0, marie = 0, paul = 0, anne = 0, henri = 0, rose = 0, claire = 0, louis = 0, lucie = 0,
           dominique = 0, alice = 0, leon = 0;
    qint64 parents = 0, couple = 0, sonUnion = 0, halfUnion = 0;

private:
    QStringList m_settings;
};
