#include "installed_apps/grid_filter.h"

#include <QStringMatcher>

#include "installed_apps/flex_grid_model.h"

void FilterRows(FlexGridModel* grid, const QString& text, int shownHeight) {
  const QStringMatcher matcher(text, Qt::CaseInsensitive);  // prepared once for every cell
  grid->Redraw(false);
  int firstShown = -1;
  for (int row = grid->FixedRows(); row < grid->Rows(); ++row) {
    bool match = text.isEmpty();
    for (int col = grid->FixedCols(); col < grid->Cols() && !match; ++col)
      match = matcher.indexIn(grid->CellText(row, col)) >= 0;
    grid->RowHeight(row, match ? shownHeight : 0);
    if (match && firstShown < 0) firstShown = row;
  }
  // The view paints from TopRow down: matches above it would stay out of sight, and a search made
  // while scrolled to the end would look as if nothing matched.
  grid->TopRow(firstShown < 0 ? grid->FixedRows() : firstShown);
  grid->Redraw(true);
}
