// The edit panel of a point table: the list with its toolbar, the dialog that
// adds a point, the checks on deleting and accepting, and the exchange of
// points with the clipboard.
#include "lists/edarrp2d_interno.h"

#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/message.h"
#include "support/text.h"

#include "vormika/pnlstbt.h"

#include "platform/fundal.h"
#include "platform/qzarmem.h"
#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

// Builds a list of points with a button bar and keeps its rules while the user edits.
// crea_panel_edicion makes the list, then a record with the axis data and the minimum count, which
// the button callbacks and the accept check share. Adding compares the new point with the last
// row, and deleting checks the count. Pasting and updating from the clipboard check neither, so
// se_puede_finalizar goes over the whole table before the dialog may close with acceptance.
VK_MODULO("edarrp2d (VORMIKA.DLL)")

namespace {

VK_MESSAGE(msg_edarrp2d_valores_crecientes, "edarrp2d.msg", 4, 65966,
           {.es = u"Los valores de %s deben ser estrictamente crecientes.",
            .en = u"The values of %s must be strictly increasing."})

} // namespace

/// The toolbar's datum: both axes as the point dialog shows them, and the
/// number of points the table keeps.
struct edarrp2d_datos_panel_t
{
    // Own copies of the titles, because the record is used long after the panel is built, while
    // the options may point to converted strings that last only for the creating call.
    vk::OwnedWide titulo_x;
    double minimo_x = 0, maximo_x = 0, precision_x = 0;
    uint32_t unidad_x = 0;
    vk::OwnedWide titulo_y;
    double minimo_y = 0, maximo_y = 0, precision_y = 0;
    uint32_t unidad_y = 0;
    uint32_t minimo_puntos = 0;
};

namespace {

/// Two abscissae closer than this are one.
constexpr double separacion_minima = 1e-11;
/// Decimals of the numbers copied to the clipboard.
constexpr uint32_t decimales_portapapeles = 3;
/// Width, in characters, of the point dialog's edits.
constexpr uint32_t ancho_edit = 5;
constexpr const char* tipo_punto = vk_tipo_punto;

edarrp2d_datos_panel_t* edarrp2d_crea_datos_panel(const OpcionesTablaPuntos& o)
{
    auto* datos_panel = vk::make<edarrp2d_datos_panel_t>();
    datos_panel->titulo_x.reset(vk::copy_or_empty(o.titulo_x));
    datos_panel->minimo_x = o.minimo_x;
    datos_panel->maximo_x = o.maximo_x;
    datos_panel->precision_x = o.precision_x;
    datos_panel->unidad_x = o.unidad_x;
    datos_panel->titulo_y.reset(vk::copy_or_empty(o.titulo_y));
    datos_panel->minimo_y = o.minimo_y;
    datos_panel->maximo_y = o.maximo_y;
    datos_panel->precision_y = o.precision_y;
    datos_panel->unidad_y = o.unidad_y;
    datos_panel->minimo_puntos = o.minimo_puntos;
    return datos_panel;
}

void edarrp2d_destruye_datos_panel(edarrp2d_datos_panel_t** datos_panel)
{
    REQUIRE_NOT_NULL(datos_panel);
    REQUIRE_NOT_NULL(*datos_panel);
    vk::destroy(datos_panel);
}

void libera_datos_panel(void** datos)
{
    // Adapter with the void** signature the button panel expects for destroying its datum.
    edarrp2d_destruye_datos_panel(reinterpret_cast<edarrp2d_datos_panel_t**>(datos));
}

const punto_t* fila(Lista_t* lista, uint32_t i)
{
    return static_cast<const punto_t*>(lista_filaObtener2(lista, i, tipo_punto));
}

/// Refuses, with the message, a table that would have fewer than `minimo`
/// points: now, or after one deletion when `borrando`.
bool comprueba_minimo_puntos(Lista_t* lista, uint32_t minimo, bool borrando)
{
    // In 64 bits so that adding 1 to the largest 32-bit minimum cannot wrap to 0. With a minimum
    // of 2, deleting needs 3 rows present, while accepting needs 2.
    const uint64_t necesarias = static_cast<uint64_t>(minimo) + (borrando ? 1 : 0);
    if (lista_getNumFilas(lista) >= necesarias)
        return true;
    const vk::OwnedAnsi texto{nousar_formatea("La lista debe tener al menos %d puntos.", static_cast<int>(minimo))};
    dlgavis_informacion(lista_getDialogo(lista), texto);
    return false;
}

/// Refuses, with the message naming the axis, an abscissa that does not
/// exceed the previous one.
bool comprueba_creciente(Dialogo_t* dialogo, const WCHAR* titulo, double anterior, double siguiente)
{
    // After 1.0, a value of 1.0 or 1.000000000005 is refused and 1.001 passes. For large values
    // the margin is lost in rounding (doubles near 1e6 lie about 1.2e-10 apart), but the strict
    // comparison still refuses equal ones.
    if (anterior < siguiente - separacion_minima)
        return true;
    const vk::OwnedWide texto = vk::formatted(nousar_msglocal_original_u(msg_edarrp2d_valores_crecientes), titulo);
    dlgavis_informacion_u(dialogo, texto);
    return false;
}

// The toolbar's callbacks.

void anade_punto(Lista_t* lista, void* datos)
{
    auto* datos_panel = static_cast<edarrp2d_datos_panel_t*>(datos);
    REQUIRE_NOT_NULL(datos_panel);
    Dialogo_t* padre = lista_getDialogo(lista);
    // The dialog's edits are given the addresses of these two locals, so they must stay alive
    // until the dialog has returned.
    double x = 0.0;
    double y = 0.0;
    const bool unidad_x = datos_panel->unidad_x != VK_SIN_UNIDAD;
    const bool unidad_y = datos_panel->unidad_y != VK_SIN_UNIDAD;
    // The grid's second dimension grows from 2 to 3 when at least one axis has a unit to show.
    Panel_t* panel = panel_creaConDisposicion("pto", dispcaja_creaGrid(2, unidad_x || unidad_y ? 3 : 2));
    nousar_pnlEdit_setEnGridNumeroDouble_u(panel, "x", datos_panel->titulo_x, &x, datos_panel->minimo_x,
                                           datos_panel->maximo_x, datos_panel->unidad_x, datos_panel->precision_x,
                                           nullptr, ancho_edit, unidad_x ? CIERTO : FALSO, 0, 0);
    nousar_pnlEdit_setEnGridNumeroDouble_u(panel, "y", datos_panel->titulo_y, &y, datos_panel->minimo_y,
                                           datos_panel->maximo_y, datos_panel->unidad_y, datos_panel->precision_y,
                                           nullptr, ancho_edit, unidad_y ? CIERTO : FALSO, 1, 0);
    // The user may change their mind about the point.
    if (dlgokcan_lanzaDialogoAceptado("edicion pto", padre, "", panel, FALSO) != vk_respuesta_aceptar)
        return;
    // The new point goes at the end, so comparing it with the last row is enough to keep an
    // ordered table ordered. The first point of an empty table has nothing to exceed. A refused
    // point is dropped, and the user has to open the dialog again.
    const uint32_t num_filas = lista_getNumFilas(lista);
    if (num_filas > 0) {
        const punto_t* ultimo = fila(lista, num_filas - 1);
        REQUIRE_NOT_NULL(ultimo);
        if (!comprueba_creciente(padre, datos_panel->titulo_x, ultimo->x, x))
            return;
    }
    // The point is created only after the checks, so the early returns above have nothing to
    // release. `num_filas` was read before the insertion and is therefore the index of the new
    // row.
    lista_nousar_filaInsertarDato(lista, creapunto(x, y), tipo_punto, num_filas);
    lista_filaActualizar(lista, num_filas);
}

qzbool se_puede_borrar(Lista_t* lista, void* datos)
{
    auto* datos_panel = static_cast<edarrp2d_datos_panel_t*>(datos);
    REQUIRE_NOT_NULL_OR(datos_panel, FALSO);
    // Asked while the row is still in the list, hence the `true`, which counts the table as one
    // row shorter.
    return comprueba_minimo_puntos(lista, datos_panel->minimo_puntos, true) ? CIERTO : FALSO;
}

/// The dialog accepts a table with enough points whose abscissae increase.
qzbool se_puede_finalizar(Lista_t* lista, edarrp2d_datos_panel_t* datos_panel)
{
    REQUIRE_NOT_NULL_OR(lista, FALSO);
    REQUIRE_NOT_NULL_OR(datos_panel, FALSO);
    if (!comprueba_minimo_puntos(lista, datos_panel->minimo_puntos, false))
        return FALSO;
    const uint32_t num_filas = lista_getNumFilas(lista);
    Dialogo_t* dialogo = lista_getDialogo(lista);
    // Starts at 1 to compare each row with the one before it; tables of 0 or 1 rows have no pair
    // to check. The first bad pair ends the loop, so the user sees one message at a time.
    for (uint32_t i = 1; i < num_filas; ++i) {
        const punto_t* anterior = fila(lista, i - 1);
        const punto_t* siguiente = fila(lista, i);
        REQUIRE_NOT_NULL_OR(anterior, FALSO);
        REQUIRE_NOT_NULL_OR(siguiente, FALSO);
        if (!comprueba_creciente(dialogo, datos_panel->titulo_x, anterior->x, siguiente->x))
            return FALSO;
    }
    return CIERTO;
}

// The clipboard: a point is two portable numbers, x then y.

ArrCADENA_u copia_punto(void* registro)
{
    const auto* p = static_cast<const punto_t*>(registro);
    REQUIRE_NOT_NULL_OR(p, arr_CreaCADENA_u(0));
    ArrCADENA_u campos = arr_CreaCADENA_u(0);
    // The text carries three decimals, so a point copied and pasted back can lose finer digits:
    // 0.12345 does not return whole.
    WCHAR* x = datportap_cadena_dato_double(p->x, decimales_portapapeles);
    WCHAR* y = datportap_cadena_dato_double(p->y, decimales_portapapeles);
    arr_AppendCADENAOriginal_u(campos, &x);
    arr_AppendCADENAOriginal_u(campos, &y);
    return campos;
}

double campo_numerico(ArrCADENA_u campos, uint32_t i)
{
    // Missing and non-numeric fields both count as 0.0 instead of failing. A pasted row with the
    // single number 7 gives the point (7, 0).
    if (i >= arr_NumElemsCADENA_u(campos))
        return 0.0;
    const WCHAR* texto = arr_GetCADENA_u(campos, i);
    return datportap_dato_es_double_u(texto) == CIERTO ? datportap_dato_double_u(texto) : 0.0;
}

void campos_a_punto(ArrCADENA_u campos, double* x, double* y)
{
    REQUIRE_NOT_NULL(x);
    REQUIRE_NOT_NULL(y);
    *x = campo_numerico(campos, 0);
    *y = campo_numerico(campos, 1);
}

void* pega_punto(ArrCADENA_u campos)
{
    double x = 0.0;
    double y = 0.0;
    campos_a_punto(campos, &x, &y);
    // Makes a new point for the list, whereas actualiza_punto writes into the existing one.
    return creapunto(x, y);
}

void actualiza_punto(ArrCADENA_u campos, void* registro)
{
    auto* punto = static_cast<punto_t*>(registro);
    REQUIRE_NOT_NULL(punto);
    // Both coordinates are overwritten, so a missing field sets its coordinate to 0.0 and does not
    // keep the old value.
    campos_a_punto(campos, &punto->x, &punto->y);
}

} // namespace

Panel_t* vk::edarrp2d::crea_panel_edicion(const OpcionesTablaPuntos& o)
{
    Lista_t* lista = nullptr;
    Componente_t* comp =
        lista_creaArrPunto2D_u("ptos2D", o.titulo_x, o.titulo_y, o.puntos, o.minimo_x, o.maximo_x, o.precision_x,
                               o.unidad_x, o.minimo_y, o.maximo_y, o.precision_y, o.unidad_y, o.a, o.b, CIERTO, &lista);
    // Comes before the record is allocated, so a failed list leaves nothing to release.
    REQUIRE_NOT_NULL_OR(comp, nullptr);
    edarrp2d_datos_panel_t* datos_panel = edarrp2d_crea_datos_panel(o);
    Panel_t* panel = pnlstbt_nousar_creaListaBotones(
        "ptos2D", lista, tipo_punto, &copia_punto, &pega_punto, &actualiza_punto, &anade_punto, nullptr, CIERTO,
        &se_puede_borrar, CIERTO, nullptr, FALSO, nullptr, CIERTO, nullptr, FALSO, nullptr, nullptr, CIERTO,
        datos_panel, &libera_datos_panel, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        CIERTO, CIERTO, CIERTO, FALSO);
    // The accept check borrows the same record that the button panel received together with
    // libera_datos_panel. The record must therefore outlive this check, and nothing here may
    // destroy it separately.
    vk::can_finish<se_puede_finalizar>(panel_getComp(panel), lista, datos_panel);
    panel_setTituloMarco_u(panel, o.titulo, 1);
    // Optional output: a caller that will not read the points back through the list may pass null.
    if (o.lista != nullptr)
        *o.lista = lista;
    return panel;
}
