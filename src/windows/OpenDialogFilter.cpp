/*
 * Turns a "|"-separated filter of description and pattern pairs into Qt name-filter entries, one
 * per complete pair.
 */
#include "OpenDialogFilter.h"

QStringList qtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // Only complete pairs count: "A|*.A|B" gives one entry, and the lone "B" is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        // "*.GAM;*.SAV" becomes "*.GAM *.SAV"; empty parts between semicolons are skipped.
        const QString patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        // Qt reads the patterns from the description's last parentheses.
        const QString shown = QLatin1Char('(') + patterns + QLatin1Char(')');
        // "Saved Games (*.GAM)|*.GAM" already ends with "(*.GAM)" and stays as it is;
        // "Games|*.GAM" becomes "Games (*.GAM)".
        entries << (description.endsWith(shown) ? description : description + QLatin1Char(' ') + shown);
    }
    return entries;
}
