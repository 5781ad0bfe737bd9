#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace pelmora {

// One picture to draw, read from a line of the picture list:
// folder <TAB> file <TAB> shape <TAB> main colour <TAB> second colour <TAB> title <TAB> subtitle <TAB> note
struct PictureEntry {
    QString folder; // "produtos" or "receitas"
    QString file;
    QString shape; // bolsa, frasco, tetra (packs); copo, taca, prato, tigela, pudim, picole, bolo (dishes)
    QColor main;
    QColor second;
    QString title;
    QString subtitle;
    QString note; // small print at the foot of a pack's label (volume, system)

    // Parses the list; lines starting with '#' and blank lines are skipped. On a bad line returns
    // false and names it in error.
    static bool parseList(const QString& text, QList<PictureEntry>& out, QString& error);
};

} // namespace pelmora
