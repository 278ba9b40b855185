#pragma once

// The display options of the family entry panel's identity area: the mode
// (simple, complete or personal) kept for the panel in the application
// database and shared by every open document, the customisation sheet, and
// whether an item that the mode hides holds data for the centre person.

#include "MainDocument/MyDocumentSaisieIndiLayout.h"
#include "MainDocument/SaisieParente/KLSaisieParenteEtat.h"
#include "Outils/Controls/KLMenuItemDescription.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

class KLIndividu;
class MyDocument;
struct KLNotification;

// What the window does for the display options.
class KLSaisieParenteOptionsHost
{
public:
    virtual ~KLSaisieParenteOptionsHost() = default;
    // Lays the panel out again (positionneVuesWithAnimationDebut:).
    virtual void positionneVues(bool animate) = 0;
    // Scrolls the whole box (vueFixe, vueInfosComplementaires, vueNote) into view.
    virtual void scrollBoxToVisible(const QString &box) = 0;
    // The flag of hidden items with data changed.
    virtual void hasRubriquesMasqueesChanged(bool has) = 0;
    // The window over which the customisation sheet opens, or null.
    virtual QObject *sheetOwnerWindow() = 0;
};

class KLSaisieParenteOptions : public QObject
{
    Q_OBJECT
public:
    // Follows the mode stored for the panel and the ticks of the sheet from
    // the start; reads the shown items at once.
    KLSaisieParenteOptions(MyDocument &document, KLSaisieParenteEtat &etat, KLSaisieParenteOptionsHost &host);
    ~KLSaisieParenteOptions() override;

    // The box brought into view after an item changed in the sheet; empty
    // for an item without one.
    static QString boxForTag(int tag);
    // Whether an item hidden by the shown items holds data: prefix, suffix,
    // nickname, title, user number and note are examined (blank texts are
    // no data); profession, additional information and the rest never count.
    static bool hasHiddenData(const MyDocumentSaisieIndiContent &content, const QVariantMap &shown);

    // The options button's menu: the three modes, the current one checked,
    // and the customise item (negative tag).
    KLMenuDescription menuOptions() const;
    // An item of that menu was chosen.
    void changeModeAffichage(qint64 tag, bool separator = false);
    // The customise item: the personal mode, then the sheet.
    void changeOptionsAffichage();
    // The application stored a mode for the panel: the shown items are read
    // again, the hidden ones hidden again, the panel laid out.
    void changeModeAffichageSaisieByCode();
    // An item was ticked or unticked in the sheet ({tag text: state}).
    void reloadOptionsSaisie(const KLNotification &notification);
    // Sets the flag of hidden items with data; nothing without a centre person.
    void checkRubriquesMasquees();
    // The show-hidden-items control: they show until the person, the tab or
    // the options change.
    void afficheRubriquesMasquees();
    // Another centre person, or the tab shown again: hidden items hide again.
    void resetRubriquesMasquees();
    void setHasRubriquesMasquees(bool has);

    // The options as the layout reads them.
    MyDocumentSaisieIndiOptions layoutOptions() const;

private:
    void reloadShownItems();

    MyDocument &m_document;
    KLSaisieParenteEtat &m_etat;
    KLSaisieParenteOptionsHost &m_host;
};
