#pragma once

// An output back end that writes nothing and records every call of the
// fullest forms of the output interface as one readable line, so that
// tests of documents compare the calls they make:
//
//   getDocPart("main") -> #1
//   addTblCellTo(#3, 25, 1, false, false, false, true, false) -> #4
//   addText("Martin Jean", #5, 0, "styleHomme", 100, false, false, false) -> #6
//   addPageBreakTo(#1)
//
// Each operation that answers a target answers a new one, numbered in the
// order of the calls ("#n"); getDocPart answers the same target for the
// same part. Null targets show as "null", targets of another back end as
// "?". Texts are quoted as written, numbers in their shortest form,
// colours by name ("#000000", "invalid" for none).

#include "Impresssions/Bas niveau - Fichiers/KLDocImpression.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class KLDocRecorder : public KLDocImpression
{
public:
    KLDocRecorder();
    ~KLDocRecorder() override;

    // Every call, in order.
    QStringList calls;

    // The calls whose line begins with the operation's name.
    QStringList callsOf(const QString &operation) const;
    // The texts of every table row, in order: for each row (a call of
    // addTblLineTo, either form) the texts of its cells (addTblCellTo),
    // each the runs written into the cell or what was added to it, joined.
    QList<QStringList> rowTexts() const;
    // The identity of a target as the lines show it.
    QString nameOf(KLDocTarget target) const;

    void cancelPrint() override;
    KLResult<void> createDocument(const QUrl &fileURL) override;
    KLResult<void> finalizeDocument() override;
    KLDocTarget getDocPart(const QString &partName) override;

    using KLDocImpression::addParagrapheTo;
    KLDocTarget addParagrapheTo(KLDocTarget target, const QString &align, bool modeTbl, int modeList,
        bool keepNext, int bigTab, const QColor &bgColor) override;
    using KLDocImpression::addText;
    KLDocTarget addText(const QString &text, KLDocTarget paragraph, int position, const QString &styleId,
        qint64 sizePercent, bool isItalic, bool isBold, bool isUnderlined) override;

    void addLineBreakTo(KLDocTarget paragraph) override;
    void addPageBreakTo(KLDocTarget body) override;
    void addNewSectionTo(KLDocTarget body, const QString &headerName, const QString &footerName) override;
    KLDocTarget addFinSectionTo(KLDocTarget body, qint64 columns, double colSpace, bool isFinalSection,
        const QString &verticalAlign, bool resetPagesNum) override;
    KLDocTarget addSeparatorTo(KLDocTarget target) override;
    KLDocTarget addImage(
        const KLMedia &media, KLDocTarget target, int position, double size, bool withBorder) override;

    KLDocTarget addTableTo(KLDocTarget target, const QList<double> &columns, const QString &style) override;
    void addInvisibleTableTo(KLDocTarget target) override;
    KLDocTarget addTblLineTo(KLDocTarget table, bool isHeader) override;
    KLDocTarget addTblLineTo(KLDocTarget table, bool isHeader, bool cantSplit) override;
    using KLDocImpression::addTblCellTo;
    KLDocTarget addTblCellTo(KLDocTarget row, double width, qint64 span, bool isHeader, bool isContrasted,
        bool withLeftBorder, bool withTopBorder, bool isVCentered) override;

    KLDocTarget addFootnote(const QString &note, KLDocTarget paragraph, bool firstNote) override;
    KLDocTarget addPageNumTo(KLDocTarget paragraph, bool shortStyle) override;
    KLDocTarget addTxtPlaceholderTo(
        KLDocTarget target, const QString &alias, const QString &fillTxt) override;
    void defineStylesWithMainColor(const QColor &mainColor, const QColor &colorHomme,
        const QColor &colorFemme, const QColor &colorSosa, const QColor &colorImplexe) override;
    void addBookmarkStart(const QString &name, KLDocTarget target) override;
    void addBookmarkEndTo(KLDocTarget target) override;

    void setModeListe(bool modeListe) override;

private:
    class Node;
    KLDocTarget newTarget();
    // The recorder's node behind a target; null for any other target.
    Node *nodeOf(KLDocTarget target) const;
    void record(const QString &operation, const QStringList &arguments);
    // A new target added to the parent, and the call's line.
    KLDocTarget recordWithTarget(const QString &operation, KLDocTarget parent, const QStringList &arguments);

    std::vector<std::unique_ptr<Node>> m_nodes;
    QHash<KLDocTarget, Node *> m_nodesByTarget;
    QHash<QString, KLDocTarget> m_parts;
    QList<QStringList> m_rows;
};
