#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLEchangesWindowContract.h"

#include <QPointer>

#include <memory>
#include <optional>

class QButtonGroup;
class QLabel;
class QPushButton;

// The person search in the publishing application (layout "rechercheQZ"):
// the centre person of the window's document when it opens, with its Sosa
// number when it has one, and the four search cases (by name, birth, new
// spouse, death). Search writes the search form for that person, read on
// the window's own document, and opens it with the application; Search and
// Cancel then end the window through MyDocument::retourRechercheQZ.
class KLRechercherQZWinController : public KLWindowController, public KLRechercherQZController
{
    Q_OBJECT
public:
    explicit KLRechercherQZWinController(MyDocument &document, QObject *parent = nullptr);
    ~KLRechercherQZWinController() override;

    // KLDocumentWindowHandle.
    void show() override;
    void close() override;
    void setTitle(const QString &title) override;

    void rechercher();
    void annuler();
    void fermeture();

    MyDocument *mainDocument() const { return m_document; }
    const std::optional<KLIndividu> &monPC() const { return m_monPC; }
    QLabel *labelNom() const { return m_labelNom; }
    QButtonGroup *boiteRadio() const { return m_boiteRadio; }
    QPushButton *btnRechercher() const { return m_btnRechercher; }
    QPushButton *btnAnnuler() const { return m_btnAnnuler; }

    // The label's text for a person: its Sosa number with its heading and
    // " - " when it has one, then its name with short dates.
    static QString texteLabel(KLIndividu &individu);

    // The maker installed by the program.
    class Maker : public KLRechercherQZControllerMaker
    {
    public:
        std::unique_ptr<KLRechercherQZController> make(MyDocument &document) override;
    };

private:
    void buildRechercheQZ();
    void awakeFromNib();

    QPointer<MyDocument> m_document;
    std::optional<KLIndividu> m_monPC;
    QLabel *m_labelNom = nullptr;
    QButtonGroup *m_boiteRadio = nullptr;
    QPushButton *m_btnRechercher = nullptr;
    QPushButton *m_btnAnnuler = nullptr;
    bool m_ended = false;
};
