// Showing or hiding a list's column titles.
#include "host/toolkit/lista_qt.h"

#include "platform/qzassert.h"
#include "support/check.h"

#include <QHeaderView>

VK_MODULO("velkit listas")

void lista_setTitulosVisibles(Lista_t* lista, qzbool visibles)
{
    REQUIRE_NOT_NULL(lista);
    lista->vista()->horizontalHeader()->setVisible(visibles == CIERTO);
}
