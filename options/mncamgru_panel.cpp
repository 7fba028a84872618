// The group navigation menu as a toolbar panel with the title drop-down, the
// copy panel with its explanation, and the module's icons.
#include "options/mncamgru_iconos.h"
#include "options/mncamgru_interno.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/message.h"
#include "support/text.h"

#include "vormika/pnpanel.h"

#include "platform/qzarmsgs.h"
#include "platform/velkit/arbmenu.h"
#include "platform/velkit/cajasel.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"

using namespace vk::mncamgru;

// Lays out the record's options as a toolbar: a menu with first, previous and selection, then the
// title drop-down if there are titles, then a menu with next and last. The drop-down reports to
// receptor_accion and gets its entries from refresca. The two menus are destroyed with the panel,
// but the record is not, and it must outlive the panel. The copy panel and the icon functions work
// without a record.
VK_MODULO("mncamgru (VORMIKA.DLL)")

VK_ICON(mncamgru_icono_recurso_1, datos_mncamgru_icono_recurso_1, mncamgru_1)
VK_ICON(mncamgru_icono_recurso_2, datos_mncamgru_icono_recurso_2, mncamgru_2)
VK_ICON(mncamgru_icono_recurso_3, datos_mncamgru_icono_recurso_3, mncamgru_3)
VK_ICON(mncamgru_icono_recurso_4, datos_mncamgru_icono_recurso_4, mncamgru_4)
VK_ICON(mncamgru_icono_recurso_5, datos_mncamgru_icono_recurso_5, mncamgru_5)
VK_ICON(mncamgru_icono_recurso_6, datos_mncamgru_icono_recurso_6, mncamgru_6)
VK_ICON(mncamgru_icono_recurso_7, datos_mncamgru_icono_recurso_7, mncamgru_7)
VK_ICON(mncamgru_icono_recurso_8, datos_mncamgru_icono_recurso_8, mncamgru_8)

namespace {

// Each text needs exactly one '%s', which mncamgru_panel_copiar_con_explicacion fills with the
// button's text.
VK_MESSAGE(msg_mncamgru_explicacion_copiar, "mncamgru.msg", 244, 123144,
           {.es = u"Seleccione el grupo al que se van a copiar los elementos seleccionados y pulse el botón '%s' "
                  u"para realizar la copia.",
            .en = u"Select the group to which the selected elements are to be copied and press the '%s' button to "
                  u"carry out the copy."})

constexpr const char* tipo_menu = "struct ArbolMenu_t *";
constexpr const char* tipo_registro = "struct mncamgru_t *";
// Used when mncamgru_set_ancho_minimo_titulos_grupos has not set a width.
constexpr uint16_t ancho_minimo_titulos = 100;
constexpr uint32_t lineas_desplegadas = 20;
constexpr uint32_t ancho_explicacion = 80;

// Adapts arbmenu_destruye to the void** form in which comp_destruyeDato hands back its datum.
void destruye_menu(void** dato)
{
    arbmenu_destruye(reinterpret_cast<ArbolMenu_t**>(dato));
}

// The record outlives the panel; when the drop-down dies first the record
// forgets it, so that a later refresh does not reach it.
void olvida_desplegable(void** dato)
{
    auto* d = static_cast<mncamgru_t*>(*dato);
    if (d != nullptr)
        d->cajasel_grupo = nullptr;
    *dato = nullptr;
}

// First, last and selection are not made in every form; their fields are then null and are
// skipped.
void anade_si_hay(ArbolMenu_t* menu, ArbolMenu_t* opcion)
{
    if (opcion != nullptr)
        arbmenu_anade(menu, opcion);
}

Componente_t* crea_desplegable(mncamgru_t* d)
{
    Componente_t* comp = cajasel_crea("cajasel_titulos_grupo");
    CajaSeleccion_t* caja = cajasel_getCajaSeleccion(comp);
    // From here on refresca and receptor_accion can reach the drop-down through the record.
    d->cajasel_grupo = caja;
    cajasel_setAnchoMinimo(caja, d->con_ancho_minimo_titulos_grupos == CIERTO ? d->ancho_minimo_titulos_grupos
                                                                              : ancho_minimo_titulos);
    cajasel_setNumLineasVisiblesAlDesplegar(caja, lineas_desplegadas);
    vk::on_action<receptor_accion>(comp, d, mncamgru_accion::desplegable);
    // The record is registered here to be told of the drop-down's end, not to be destroyed with
    // it: the function given only clears pointers.
    comp_destruyeDato(comp, tipo_registro, d, olvida_desplegable);
    return comp;
}

} // namespace

Panel_t* mncamgru_panel(mncamgru_t* datos_cambio_grupo)
{
    REQUIRE_NOT_NULL_OR(datos_cambio_grupo, nullptr);
    mncamgru_t* d = datos_cambio_grupo;
    // Refuses a record whose menu came from the caller or was already handed over by
    // mncamgru_menu.
    REQUIRE_OR(d->destruir_menu == CIERTO, nullptr);
    const bool con_titulos = d->titulos_grupos_opcional != nullptr;
    // The record can follow only one drop-down at a time. Once that one is destroyed the field is
    // null again, and another panel can be made.
    if (con_titulos)
        REQUIRE_TEXT_OR(d->cajasel_grupo == nullptr, "datos_cambio_grupo->cajasel_grupo == NULL", nullptr);

    ArbolMenu_t* izq = arbmenu_creaMenu("izq", "");
    anade_si_hay(izq, d->boton_principio);
    anade_si_hay(izq, d->boton_anterior);
    anade_si_hay(izq, d->boton_seleccion);
    ArbolMenu_t* der = arbmenu_creaMenu("der", "");
    anade_si_hay(der, d->boton_siguiente);
    anade_si_hay(der, d->boton_final);

    Panel_t* panel = panel_creaConDisposicion("panel_botones_mov_formulario", dispcaja_creaCajaHorizontal());
    panel_anadePanel(
        panel, pnpanel_encapsula_panel_alineado(pnpanel_panel_toolbar_menu(izq), pnpanel_alineacion::centro_derecha));
    if (con_titulos)
        panel_anade(panel, crea_desplegable(d));
    panel_anadePanel(panel, pnpanel_panel_toolbar_menu(der));
    panel_alinearPegado(panel, vk_alinea::expandido_vertical);
    panel_alinearPegado(panel, vk_alinea::expandido_horizontal);
    panel_set_fondo_con_gradiente_de_toolbar(panel);

    // Must come after crea_desplegable: the drop-down was created without entries, and this call
    // puts in the titles and selects the current group.
    refresca(d);
    Componente_t* comp = panel_getComp(panel);
    // izq and der were made for this panel and go with its component; the options in them are
    // still held by the record's own menu.
    comp_destruyeDato(comp, tipo_menu, izq, destruye_menu);
    comp_destruyeDato(comp, tipo_menu, der, destruye_menu);
    return panel;
}

// Takes over the panel and the button, on failure as well, so the caller must not use or destroy
// either afterwards.
Panel_t* mncamgru_panel_copiar_con_explicacion(Panel_t* panel, Componente_t* boton, const WCHAR* texto_boton)
{
    if (panel == nullptr || boton == nullptr) {
        // What was handed over is not left to leak.
        Componente_t* resto = panel != nullptr ? panel_getComp(panel) : boton;
        if (resto != nullptr)
            comp_destruye(&resto);
        // The clean-up destroyed through resto, so panel and boton still tell which of the two was
        // null.
        REQUIRE_NOT_NULL_OR(panel, nullptr);
        REQUIRE_NOT_NULL_OR(boton, nullptr);
    }
    // With texto_boton "Copy", the English message ends in: press the 'Copy' button to carry out
    // the copy.
    const vk::OwnedWide explicacion =
        vk::formatted(nousar_msglocal_original_u(msg_mncamgru_explicacion_copiar), texto_boton);
    Panel_t* exterior = panel_creaConDisposicion("copiar_a_grupo_con_explicacion", dispcaja_creaCajaHorizontal());
    panel_anadePanel(exterior, panel);
    panel_anadePanel(exterior, pnpanel_linea_vertical());
    panel_anade(exterior, boton);
    panel_anadePanel(exterior, pnpanel_panel_tooltip_u(explicacion, ancho_explicacion));
    return exterior;
}

// The same icon that next has in the up/down form; mncamgru_icono_bajar gives the one for
// previous.
Imagen_t* mncamgru_icono_subir()
{
    return imagen_nousar_carga_recurso(mncamgru_icono_recurso_1, 0, vk_modulo, "1");
}

// Icon 2 is the selection of the up/down form; the left/right form uses 8.
Imagen_t* mncamgru_icono_seleccion()
{
    return imagen_nousar_carga_recurso(mncamgru_icono_recurso_2, 0, vk_modulo, "2");
}

Imagen_t* mncamgru_icono_bajar()
{
    return imagen_nousar_carga_recurso(mncamgru_icono_recurso_3, 0, vk_modulo, "3");
}
