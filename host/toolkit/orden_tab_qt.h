// The order the Tab key follows in a dialog. Internal to host/toolkit.
#pragma once

#include <vector>

struct Componente_t;
class QWidget;

/// The controls Tab stops at under `raiz`, in reading order: a component's
/// own widgets first, then its children by the cell their layout gives them
/// (row by row, left to right; children no layout places, such as tab
/// pages, after those, in the order they were added), and `despues` last.
/// Hidden and disabled controls are listed too; the caller skips them.
std::vector<QWidget*> vk_orden_tabulacion(Componente_t* raiz, const std::vector<QWidget*>& despues);

/// Moves the focus of `ventana` to the next (or previous) control of
/// `orden` that is shown and enabled, from the one holding it now, going
/// round at the ends. False when no control of `orden` can take it.
bool vk_tabula(QWidget* ventana, const std::vector<QWidget*>& orden, bool adelante);
