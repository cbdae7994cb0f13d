#pragma once

#include <QString>
#include <QStringList>

// "Saved Games (*.GAM)|*.GAM" style filters, description and patterns in pairs, as Qt's
// file dialogs take them: one "description (patterns)" entry per pair.
[[nodiscard]] QStringList qtNameFilters(const QString& filter);
