// Showing or hiding a list's column titles.
#include "host/toolkit/lista_qt.h"

#include "platform/qzassert.h"

#include <QHeaderView>

void lista_setTitulosVisibles(Lista_t* lista, qzbool visibles)
{
    if (lista == nullptr) {
        error_interno("(lista) != NULL", "velkit listas", __LINE__, 0);
        return;
    }
    lista->vista()->horizontalHeader()->setVisible(visibles == CIERTO);
}
