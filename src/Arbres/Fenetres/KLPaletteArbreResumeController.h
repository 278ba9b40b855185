#pragma once

#include "Arbres/Fenetres/KLArbrePaletteController.h"
#include "Arbres/Fenetres/KLPaletteArbreResumeLayout.h"
#include "Arbres/KLPaletteArbreResumeTexte.h"

#include <QTextCharFormat>

class KLArbreCaseView;
class KLGestionPalettes;

// The summary palette of a tree window: what the tree holds about the
// person of the box last selected (identity, birth, the union the box
// stands for, death), written as styled text in the list font. The window
// tells it which person and box to show; the text comes from
// KLPaletteArbreResumeTexte, and a change of the list font size writes it
// again at once.
class KLPaletteArbreResumeController : public KLArbrePaletteController
{
    Q_OBJECT
public:
    // The palette key, also the key of its title.
    static const QString kNomPalette; // "KLLOC_PALETTE_ARBRE_RESUME"
    // The list font size the text is written in.
    static const QString kFontSizeKey; // "KLAppFontSizeListes"
    static constexpr int kMinHeight = 100;
    // Wrapped lines of labels and values start this much further in.
    static constexpr double kHeadIndent = 20;
    // The property that marks the characters of titles.
    static constexpr int kTitreProperty = QTextFormat::UserProperty + 1;

    KLPaletteArbreResumeController(KLGestionPalettes *manager, KLArbreWindowController *arbreController);
    ~KLPaletteArbreResumeController() override;

    const KLPaletteArbreResumeOutlets &outlets() const { return m_ui; }
    const KLPaletteArbreResumeTexte &resume() const { return m_resume; }

    // A person code and the box it was selected in, or 0 and none when
    // nothing is selected: the summary of that person, unless it is the
    // person shown already.
    void loadResume(qint64 codeID, KLArbreCaseView *caseView);
    // Back to the first character, when there is any text.
    void scrollToTop();
    void invalidate() override;

    // Labels and values: the application font at the list font size; titles:
    // the same, bold and dark grey.
    static QTextCharFormat attributs();
    static QTextCharFormat attributsTitre();

private:
    void awakeFromNib();
    void afficheInfosIndividu();
    void ecrit(const KLPaletteArbreResumeTexte::Morceaux &morceaux);

    KLPaletteArbreResumeOutlets m_ui;
    KLPaletteArbreResumeTexte m_resume;
};
