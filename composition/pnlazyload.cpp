// Panels whose content a callback builds when they are shown.
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"

#include "vormika/pnlazyload.h"

#include "platform/rellamo.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"

// Shows an empty dynamic panel until its show event asks a callback for the content. The record
// that links panel and callback is tied to the panel's component, and `construido` tells the show
// and hide receivers whether there is content to build or to drop.
VK_MODULO("pnlazyload (VORMIKA.DLL)")

struct pnlazyload_t
{
    // Owned: destroyed with the record or when another one replaces it.
    callback_t* callback = nullptr;
    qzbool regenerar_cada_vez_que_se_muestre = FALSO;
    Panel_t* panel = nullptr;
    qzbool construido = FALSO;

    ~pnlazyload_t() { callback_nousar_destruye(&callback); }
};

VK_TYPE_TAG(pnlazyload_t);

namespace {

// Swaps keep the old content until the running dispatch is over: the swap is
// asked for from the content's own show and hide events.
void pon_contenido(pnlazyload_t* lazy, Panel_t* contenido, qzbool construido)
{
    panel_cambia_panel_dinamico_posponiendo_cierre_panel_viejo(lazy->panel, contenido);
    lazy->construido = construido;
}

void construye(pnlazyload_t* lazy)
{
    // Without a callback the present content and `construido` stay as they are.
    if (lazy->callback == nullptr)
        return;
    auto* contenido = static_cast<Panel_t*>(callback_nousar_lanza_puntero(lazy->callback));
    // A null answer leaves an empty panel and `construido` FALSO, so the next show event asks the
    // callback again.
    if (contenido == nullptr)
        pon_contenido(lazy, panel_crea_vacio(), FALSO);
    else
        pon_contenido(lazy, contenido, CIERTO);
}

void receptor_mostrado(Evento_t*, pnlazyload_t* lazy)
{
    REQUIRE_NOT_NULL(lazy);
    if (lazy->construido == CIERTO)
        return;
    construye(lazy);
}

void receptor_ocultado(Evento_t*, pnlazyload_t* lazy)
{
    REQUIRE_NOT_NULL(lazy);
    if (lazy->construido == CIERTO)
        pon_contenido(lazy, panel_crea_vacio(), FALSO);
}

} // namespace

Panel_t* pnlazyload_panel(const char* nombre, callback_t* callback, qzbool regenerar_cada_vez_que_se_muestre,
                          pnlazyload_t** lazyload)
{
    Panel_t* panel = panel_crea_dinamico_redimensionable(nombre);
    auto* lazy = vk::make<pnlazyload_t>();
    lazy->callback = callback;
    lazy->regenerar_cada_vez_que_se_muestre = regenerar_cada_vez_que_se_muestre;
    lazy->panel = panel;
    Componente_t* comp = panel_getComp(panel);
    // Only in this mode is the content dropped on hiding, which makes the next show build it anew;
    // otherwise the first content built stays.
    if (regenerar_cada_vez_que_se_muestre == CIERTO)
        vk::on_event<receptor_ocultado>(comp, vk_evento::ocultado, lazy);
    vk::on_event<receptor_mostrado>(comp, vk_evento::mostrado, lazy);
    vk::tie(comp, lazy);
    // The caller gets a borrowed pointer, good only while the panel's component lives.
    if (lazyload != nullptr)
        *lazyload = lazy;
    return panel;
}

void pnlazyload_cambia_callback_panel(pnlazyload_t* lazyload, callback_t* callback, qzbool regenerar_ya)
{
    if (lazyload == nullptr) {
        REPORT_TEXT("(lazyload) != NULL");
        // The callback is taken over even when there is no record to hold it.
        callback_nousar_destruye(&callback);
        return;
    }
    callback_nousar_destruye(&lazyload->callback);
    lazyload->callback = callback;
    // Content not built yet needs nothing here, as the next show uses the new callback. Without
    // `regenerar_ya`, content already built stays in place until something rebuilds it.
    if (regenerar_ya == CIERTO && lazyload->construido == CIERTO)
        construye(lazyload);
}
