// Point tables: the interpolation and the exports of the read-only and the
// edit panels.
#include "lists/edarrp2d_interno.h"

#include "support/check.h"
#include "support/text.h"

#include "platform/velkit.h"

using namespace vk::edarrp2d;

// Gives the y of a point table at an x by linear interpolation, and builds the panels that show or
// edit such a table. The interpolation expects strictly increasing abscissae, the rule the edit
// panel checks on accepting. The read-only variants go through crea_panel_consulta, while the edit
// variants pack their arguments into one options struct for crea_panel_edicion. An edit caller
// keeps the list it gets through `lista` and passes it to edarrp2d_dame_valores_edicion to fetch
// the points.
VK_MODULO("edarrp2d (VORMIKA.DLL)")

namespace {

const punto_t* punto(ArrPunto2D puntos, uint32_t i)
{
    return static_cast<const punto_t*>(arr_GetPunteroConTipo(puntos, i, vk_tipo_punto));
}

Panel_t* crea_panel_consulta(ArrPunto2D puntos, const WCHAR* titulo, const WCHAR* titulo_x, double minimo_x,
                             double maximo_x, double precision_x, uint32_t unidad_x, const WCHAR* titulo_y,
                             double minimo_y, double maximo_y, double precision_y, uint32_t unidad_y, uint32_t a,
                             uint32_t b)
{
    // The list is made not editable (FALSO) and its Lista_t is not asked for (nullptr), so the
    // caller gets no handle to read values back.
    Componente_t* lista =
        lista_creaArrPunto2D_u("ptos2D", titulo_x, titulo_y, puntos, minimo_x, maximo_x, precision_x, unidad_x,
                               minimo_y, maximo_y, precision_y, unidad_y, a, b, FALSO, nullptr);
    REQUIRE_NOT_NULL_OR(lista, nullptr);
    Panel_t* panel = panel_creaConDisposicion("consulta", dispborde_creaDisposicionEnBordes());
    panel_anadeEnBorde(panel, lista, vk_borde::centro);
    panel_setTituloMarco_u(panel, titulo, 1);
    return panel;
}

} // namespace

// Outside the table the result is flat, without extrapolation. With (0, 10), (10, 30) and (20, 0),
// an abscissa of 4 gives 10 + (30 - 10) / (10 - 0) * (4 - 0) = 18, 15 gives 15, -5 gives 10 and 25
// gives 0. A null or empty table gives 0.0, which the caller cannot tell from a real y of zero.
double edarrp2d_get_valor_interpolado(ArrPunto2D puntos, double valor_abscisa)
{
    REQUIRE_NOT_NULL_OR(puntos, 0.0);
    const uint32_t num_puntos = arr_NumElemsPuntero(puntos);
    REQUIRE_OR(num_puntos > 0, 0.0);
    const punto_t* primero = punto(puntos, 0);
    REQUIRE_NOT_NULL_OR(primero, 0.0);
    if (valor_abscisa <= primero->x)
        return primero->y;
    // Written as i + 1 < num_puntos so that the last i still has a right neighbour. A table of one
    // point makes no turn and ends at the final return with its only y.
    for (uint32_t i = 0; i + 1 < num_puntos; ++i) {
        const punto_t* p1 = punto(puntos, i);
        const punto_t* p2 = punto(puntos, i + 1);
        REQUIRE_NOT_NULL_OR(p1, 0.0);
        REQUIRE_NOT_NULL_OR(p2, p1->y);
        const double x1 = p1->x, y1 = p1->y, x2 = p2->x, y2 = p2->y;
        // Holds on the first turn because of the test above the loop, and later because the
        // previous turn ended with the abscissa beyond its x2, now x1. A NaN fails it and gets y1.
        REQUIRE_OR(x1 <= valor_abscisa, y1);
        // Keeps a zero width out of the division below: two points with the same x, or out of
        // order, end the search with the left y. Segments after the one that answers are not
        // looked at.
        REQUIRE_OR(x2 > x1, y1);
        if (valor_abscisa <= x2)
            return y1 + (y2 - y1) / (x2 - x1) * (valor_abscisa - x1);
    }
    const punto_t* ultimo = punto(puntos, num_puntos - 1);
    REQUIRE_NOT_NULL_OR(ultimo, 0.0);
    return ultimo->y;
}

Panel_t* edarrp2d_panel_consulta_funcion(ArrPunto2D puntos, const char* titulo, const char* titulo_x, double minimo_x,
                                         double maximo_x, double precision_x, uint32_t unidad_x, const char* titulo_y,
                                         double minimo_y, double maximo_y, double precision_y, uint32_t unidad_y,
                                         uint32_t a, uint32_t b)
{
    // The vk::Wide temporaries live until the end of the return statement, so the converted titles
    // are valid during the call and no longer.
    return crea_panel_consulta(puntos, vk::Wide{titulo}, vk::Wide{titulo_x}, minimo_x, maximo_x, precision_x, unidad_x,
                               vk::Wide{titulo_y}, minimo_y, maximo_y, precision_y, unidad_y, a, b);
}

Panel_t* edarrp2d_panel_consulta_funcion_u(ArrPunto2D puntos, const WCHAR* titulo, const WCHAR* titulo_x,
                                           double minimo_x, double maximo_x, double precision_x, uint32_t unidad_x,
                                           const WCHAR* titulo_y, double minimo_y, double maximo_y, double precision_y,
                                           uint32_t unidad_y, uint32_t a, uint32_t b)
{
    return crea_panel_consulta(puntos, titulo, titulo_x, minimo_x, maximo_x, precision_x, unidad_x, titulo_y, minimo_y,
                               maximo_y, precision_y, unidad_y, a, b);
}

Panel_t* edarrp2d_panel_edicion_funcion(ArrPunto2D puntos, const char* titulo, Lista_t** lista, const char* titulo_x,
                                        double minimo_x, double maximo_x, double precision_x, uint32_t unidad_x,
                                        const char* titulo_y, double minimo_y, double maximo_y, double precision_y,
                                        uint32_t unidad_y, uint32_t a, uint32_t b)
{
    // With minimo_puntos at 0 the dialog also accepts an empty table.
    return crea_panel_edicion({.puntos = puntos,
                               .titulo = vk::Wide{titulo},
                               .lista = lista,
                               .titulo_x = vk::Wide{titulo_x},
                               .minimo_x = minimo_x,
                               .maximo_x = maximo_x,
                               .precision_x = precision_x,
                               .unidad_x = unidad_x,
                               .titulo_y = vk::Wide{titulo_y},
                               .minimo_y = minimo_y,
                               .maximo_y = maximo_y,
                               .precision_y = precision_y,
                               .unidad_y = unidad_y,
                               .a = a,
                               .b = b,
                               .minimo_puntos = 0});
}

Panel_t* edarrp2d_panel_edicion_funcion_min_2_ptos(ArrPunto2D puntos, const char* titulo, Lista_t** lista,
                                                   const char* titulo_x, double minimo_x, double maximo_x,
                                                   double precision_x, uint32_t unidad_x, const char* titulo_y,
                                                   double minimo_y, double maximo_y, double precision_y,
                                                   uint32_t unidad_y, uint32_t a, uint32_t b)
{
    // The minimum of 2 refuses a deletion that would leave one point and refuses to accept a
    // shorter table, so an accepted table has at least one segment to interpolate.
    return crea_panel_edicion({.puntos = puntos,
                               .titulo = vk::Wide{titulo},
                               .lista = lista,
                               .titulo_x = vk::Wide{titulo_x},
                               .minimo_x = minimo_x,
                               .maximo_x = maximo_x,
                               .precision_x = precision_x,
                               .unidad_x = unidad_x,
                               .titulo_y = vk::Wide{titulo_y},
                               .minimo_y = minimo_y,
                               .maximo_y = maximo_y,
                               .precision_y = precision_y,
                               .unidad_y = unidad_y,
                               .a = a,
                               .b = b,
                               .minimo_puntos = 2});
}

Panel_t* edarrp2d_panel_edicion_funcion_u(ArrPunto2D puntos, const WCHAR* titulo, Lista_t** lista,
                                          const WCHAR* titulo_x, double minimo_x, double maximo_x, double precision_x,
                                          uint32_t unidad_x, const WCHAR* titulo_y, double minimo_y, double maximo_y,
                                          double precision_y, uint32_t unidad_y, uint32_t a, uint32_t b)
{
    return crea_panel_edicion({.puntos = puntos,
                               .titulo = titulo,
                               .lista = lista,
                               .titulo_x = titulo_x,
                               .minimo_x = minimo_x,
                               .maximo_x = maximo_x,
                               .precision_x = precision_x,
                               .unidad_x = unidad_x,
                               .titulo_y = titulo_y,
                               .minimo_y = minimo_y,
                               .maximo_y = maximo_y,
                               .precision_y = precision_y,
                               .unidad_y = unidad_y,
                               .a = a,
                               .b = b,
                               .minimo_puntos = 0});
}

// `lista` is the handle that the edit panel functions store through their own `lista` argument; a
// null one gives null.
ArrPunto2D edarrp2d_dame_valores_edicion(Lista_t* lista)
{
    REQUIRE_NOT_NULL_OR(lista, nullptr);
    return lista_datosEdicionPunto2D(lista);
}
