#pragma once

#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

// The print settings of a tree chart: the paper, its orientation and its
// unprintable margins (a page layout in points), and the scale at which the
// chart is printed (1 for settings made in Qt's page setup, which has none).
// They are kept in the user settings as the text of a keyed archive.
struct KLArbrePrintInfo {
    QPageLayout layout;
    double scale = 1;

    // The settings used when neither the chart nor its kind has any: A4
    // portrait with margins of a quarter inch.
    static KLArbrePrintInfo defaultPrintInfo();
    // Settings of a page layout, in points, at scale 1.
    static KLArbrePrintInfo fromLayout(const QPageLayout &layout);

    // The text kept in the user settings, and the settings read back from
    // one: none for an empty, damaged or out-of-bounds text.
    QString toText() const;
    static std::optional<KLArbrePrintInfo> fromText(const QString &text);

    // The paper in points, as oriented, and the part of it that is printed.
    QSizeF paperSize() const;
    QRectF imageableRect() const;

    friend bool operator==(const KLArbrePrintInfo &a, const KLArbrePrintInfo &b)
    {
        return a.scale == b.scale && a.layout.isEquivalentTo(b.layout);
    }
};
