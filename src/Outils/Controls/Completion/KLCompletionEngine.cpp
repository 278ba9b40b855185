#include "Outils/Controls/Completion/KLCompletionEngine.h"

KLCompletionEngine::KLCompletionEngine() = default;

void KLCompletionEngine::load(int kind, const QString &text, qint64 caret, qint64 selectionLength)
{
    clear();
    m_kind = kind;
    m_text = text.trimmed();
    if (m_text.isEmpty() || kind == 0)
        return;
    loadKind(m_text, caret, selectionLength);
    countRows();
}

void KLCompletionEngine::clear()
{
    m_text.clear();
    m_fichier.clear();
    m_application.clear();
    m_rowTexts.clear();
    m_applicationTexts.clear();
    m_nbRangsTotal = 0;
    m_indexTitreFichier = -1;
    m_indexTitreApplication = -1;
}

KLCompletionRow KLCompletionEngine::rowAt(qint64) const { return {}; }

QString KLCompletionEngine::rowText(qint64) const { return {}; }

qint64 KLCompletionEngine::firstCandidateRow() const { return -1; }

qint64 KLCompletionEngine::identifierAt(qint64) const { return 0; }

QString KLCompletionEngine::prenomWordAtCaret(const QString &, qint64, qint64) { return QStringLiteral(" "); }

QStringList KLCompletionEngine::professionTails(const QString &text) { return {text}; }

KLCompletionEdit KLCompletionEngine::prenomChoice(const QString &, qint64, const QString &) { return {}; }

KLCompletionEdit KLCompletionEngine::professionChoice(const QString &, const QString &) { return {}; }

void KLCompletionEngine::loadKind(const QString &, qint64, qint64) {}

void KLCompletionEngine::countRows() {}
