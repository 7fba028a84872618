// The help of a row (its setters and the dialog its button opens) and the
// check that keeps a dialog open while a text that may not be empty is.
#include "editforms/edit_interno.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/message.h"
#include "support/text.h"

#include "vormika/pnpanel.h"

#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

// Stores the help of a form row, opens it on request, and refuses to finish a dialog while a
// required text is empty. The help setters go through ayuda_de to find the row that keeps the
// data, then fill one source in its DatosAyudaEdit. Later pnpanel_ed_tiene_ayuda tells whether a
// source exists, and pnpanel_lanza_ayuda_edit shows the first one it finds in a fixed order. A
// document source has to be set before its resizable flag. The empty-text check is registered on a
// component through vk::can_finish and reports a failure in a warning dialog.
VK_MODULO(vk_modulo_edit)

using namespace vk::edit;

namespace {

// Both languages carry exactly one %s, which receives the field title in
// pnpanel_comprueba_texto_no_vacio. A translation with another number of placeholders would no
// longer match that call.
VK_MESSAGE(msg_pnpanel_no_puede_quedar_en_blanco, "pnpanel.msg", 412, 138730,
           {.es = u"'%s' no puede quedar en blanco.", .en = u"'%s' cannot be left blank."})

} // namespace

using vk::Wide;

namespace {

inline constexpr uint32_t profundidad_ayuda = 0;

// The row that receives a help setter's source.
DatosAyudaEdit* ayuda_de(i_edit_t* edit)
{
    // A null row skips the lookup and ends in the same check as a lookup that finds nothing, so
    // callers have one failure to handle: nullptr. The pointer returned points inside the row
    // found and is valid only while that row lives.
    i_edit_t* ed_para_ayuda = edit != nullptr ? pnpanel_edit_para_ayuda(profundidad_ayuda, edit) : nullptr;
    REQUIRE_NOT_NULL_OR(ed_para_ayuda, nullptr);
    return &ed_para_ayuda->datos_ayuda;
}

} // namespace

// Declares the local ayuda and leaves the calling function when there is no row. It expands to
// several statements ending in a bare return, so it fits only in void functions, once per scope,
// and never as the body of an if without braces.
#define AYUDA_O_SALE(edit)                                                                                             \
    DatosAyudaEdit* ayuda = ayuda_de(edit);                                                                            \
    if (ayuda == nullptr)                                                                                              \
    return

void pnpanel_ed_set_texto_ayuda_edit_u(i_edit_t* edit, const WCHAR* texto)
{
    AYUDA_O_SALE(edit);
    // A second text is rejected, not swapped in: the first one set on the row stays. The empty
    // last argument is the return value of a void function.
    REQUIRE_TEXT_OR(ayuda->ayuda_texto_opc == nullptr, "ed_para_ayuda->datos_ayuda.ayuda_texto_opc == NULL", );
    ayuda->ayuda_texto_opc.reset(vk::copy_or_null(texto));
    // This flag is what separates this setter from pnpanel_ed_set_boton_ayuda_texto_edit_u, which
    // stores the same text and leaves the flag alone. pnpanel_ed_tiene_ayuda hands it on to its
    // caller.
    ayuda->ayuda_en_componente = CIERTO;
}

void pnpanel_ed_set_texto_ayuda_edit(i_edit_t* edit, const char* texto)
{
    // The Wide temporary dies when this statement ends, so the wide setter must keep its own text
    // and not this pointer.
    pnpanel_ed_set_texto_ayuda_edit_u(edit, Wide{texto});
}

void pnpanel_ed_set_boton_ayuda_texto_edit_u(i_edit_t* edit, const WCHAR* texto)
{
    AYUDA_O_SALE(edit);
    REQUIRE_TEXT_OR(ayuda->ayuda_texto_opc == nullptr, "ed_para_ayuda->datos_ayuda.ayuda_texto_opc == NULL", );
    ayuda->ayuda_texto_opc.reset(vk::copy_or_null(texto));
}

void pnpanel_ed_set_boton_ayuda_texto_edit(i_edit_t* edit, const char* texto)
{
    pnpanel_ed_set_boton_ayuda_texto_edit_u(edit, Wide{texto});
}

// Ownership of the buffer passes to the row, with no copy_or_null as in the const setters. The
// transfer happens only in the last statement, so after an early exit the buffer still belongs to
// the caller.
void pnpanel_ed_set_boton_ayuda_texto_no_const_edit_u(i_edit_t* edit, WCHAR* texto)
{
    AYUDA_O_SALE(edit);
    REQUIRE_TEXT_OR(ayuda->ayuda_texto_opc == nullptr, "ed_para_ayuda->datos_ayuda.ayuda_texto_opc == NULL", );
    ayuda->ayuda_texto_opc = vk::OwnedWide{texto};
}

// Text and dialog title are both required and are checked before the row is looked up. The title
// stored here takes the place of the row's title when the help opens.
void pnpanel_ed_set_boton_ayuda_texto_con_titulo_dialogo_edit_u(i_edit_t* edit, const WCHAR* texto,
                                                                const WCHAR* titulo_dialogo)
{
    REQUIRE_NOT_NULL(texto);
    REQUIRE_NOT_NULL(titulo_dialogo);
    AYUDA_O_SALE(edit);
    REQUIRE_TEXT_OR(ayuda->ayuda_texto_opc == nullptr, "ed_para_ayuda->datos_ayuda.ayuda_texto_opc == NULL", );
    ayuda->ayuda_texto_opc.reset(vk::copy_or_null(texto));
    ayuda->titulo_dialogo_ayuda_opc.reset(vk::copy_or_null(titulo_dialogo));
}

void pnpanel_ed_set_boton_ayuda_imagen_edit(i_edit_t* edit, Imagen_t* imagen)
{
    AYUDA_O_SALE(edit);
    REQUIRE_TEXT_OR(ayuda->ayuda_imagen_opc == nullptr, "ed_para_ayuda->datos_ayuda.ayuda_imagen_opc == NULL", );
    ayuda->ayuda_imagen_opc = imagen;
}

void pnpanel_ed_set_boton_ayuda_panel_edit(i_edit_t* edit, callback_t* callback)
{
    AYUDA_O_SALE(edit);
    REQUIRE_TEXT_OR(ayuda->ayuda_callback_opc == nullptr, "ed_para_ayuda->datos_ayuda.ayuda_callback_opc == NULL", );
    ayuda->ayuda_callback_opc = callback;
}

void pnpanel_ed_set_boton_ayuda_func_panel_edit(i_edit_t* edit, pnpanel_func_panel_ayuda_t funcion)
{
    AYUDA_O_SALE(edit);
    REQUIRE_TEXT_OR(ayuda->func_panel_ayuda_opc == nullptr,
                    "ed_para_ayuda->datos_ayuda.func_panel_ayuda_opc == NULL", );
    ayuda->func_panel_ayuda_opc = funcion;
}

// An icon is not a help source: pnpanel_ed_tiene_ayuda does not look at it, so a row with only an
// icon reports no help.
void pnpanel_ed_set_icono_boton_ayuda(i_edit_t* edit, Imagen_t* icono)
{
    AYUDA_O_SALE(edit);
    REQUIRE_TEXT_OR(ayuda->icono_ayuda_opc == nullptr, "ed_para_ayuda->datos_ayuda.icono_ayuda_opc == NULL", );
    ayuda->icono_ayuda_opc = icono;
}

// The three viewer functions are stored unchecked here, but pnpanel_lanza_ayuda_edit requires them
// all when the help opens.
void pnpanel_nousar_ed_set_boton_ayuda_pnlvdocu_crea_panel_documento_con_tamanyo(
    i_edit_t* edit, pnpanel_func_ayuda_documento_t func_ayuda_documento,
    pnpanel_func_crea_panel_documento_con_tamanyo_t func_crea_panel_con_tamanyo,
    pnpanel_func_crea_visor_documento_t func_crea, pnpanel_func_destruye_visor_documento_t func_destruye,
    uint32_t ancho, uint32_t alto)
{
    AYUDA_O_SALE(edit);
    REQUIRE_TEXT_OR(ayuda->func_ayuda_documento_opc == nullptr,
                    "ed_para_ayuda->datos_ayuda.func_ayuda_documento_opc == NULL", );
    ayuda->func_ayuda_documento_opc = func_ayuda_documento;
    ayuda->func_pnlvdocu_crea_panel_documento_con_tamanyo_opc = func_crea_panel_con_tamanyo;
    ayuda->func_pnlvdocu_crea_opc = func_crea;
    ayuda->func_pnlvdocu_destruye_opc = func_destruye;
    ayuda->ancho_documento = ancho;
    ayuda->alto_documento = alto;
}

// Shares its guard field with the setter above, so a row that already has a document function
// rejects this one. That keeps the two ways of building the panel apart, as the launch requires.
void pnpanel_nousar_ed_set_boton_ayuda_pnvisdoc_panel_documento_con_botones(
    i_edit_t* edit, pnpanel_func_ayuda_documento_t func_ayuda_documento,
    pnpanel_func_panel_documento_con_botones_t func_panel_con_botones)
{
    AYUDA_O_SALE(edit);
    REQUIRE_TEXT_OR(ayuda->func_ayuda_documento_opc == nullptr,
                    "ed_para_ayuda->datos_ayuda.func_ayuda_documento_opc == NULL", );
    ayuda->func_ayuda_documento_opc = func_ayuda_documento;
    ayuda->func_pnvisdoc_panel_documento_con_botones_opc = func_panel_con_botones;
}

void pnpanel_ed_set_redimensionable_panel_documento(i_edit_t* edit, qzbool redimensionable)
{
    AYUDA_O_SALE(edit);
    // Here the condition is the reverse of the other setters: a document function must already be
    // stored, so call this after one of the two document setters.
    REQUIRE_TEXT_OR(ayuda->func_ayuda_documento_opc != nullptr,
                    "(ed_para_ayuda->datos_ayuda.func_ayuda_documento_opc) != NULL", );
    ayuda->redimensionable_documento = redimensionable;
}

qzbool vk::edit::pnpanel_ed_tiene_ayuda(i_edit_t* edit, qzbool* ayuda_en_componente)
{
    REQUIRE_NOT_NULL_OR(edit, FALSO);
    const DatosAyudaEdit& a = edit->datos_ayuda;
    const bool tiene = a.ayuda_texto_opc != nullptr || a.ayuda_imagen_opc != nullptr ||
                       a.func_panel_ayuda_opc != nullptr || a.ayuda_callback_opc != nullptr ||
                       a.func_ayuda_documento_opc != nullptr;
    if (!tiene)
        return FALSO;
    // Written only when the row has help; otherwise the caller's variable keeps its old value. A
    // null pointer means the caller does not want the flag.
    if (ayuda_en_componente != nullptr)
        *ayuda_en_componente = a.ayuda_en_componente;
    return CIERTO;
}

qzbool vk::edit::pnpanel_ed_con_icono_estado(i_edit_t* edit)
{
    REQUIRE_NOT_NULL_OR(edit, FALSO);
    return edit->datos_estado.con_icono_estado;
}

// The help dialog.

namespace {

inline constexpr const char* nombre_dialogo_ayuda = "datos_ayuda";
inline constexpr const char* tag_visor_documento = "struct pnlVDocu_t *";
inline constexpr uint32_t dlgokcan_reservado = 1;

// Pairs a viewer with the function that destroys it, because the destroy callback below captures
// nothing and receives a single data pointer.
struct VisorTiado
{
    void* visor;
    pnpanel_func_destruye_visor_documento_t destruye;
};

} // namespace

// Sources are tried in the order text, image, panel function, callback, document, and the first
// one present wins. A row with both a text and an image therefore shows only the text.
void vk::edit::pnpanel_lanza_ayuda_edit(Evento_t* evento, const WCHAR* titulo, DatosAyudaEdit* datos_ayuda)
{
    REQUIRE_NOT_NULL(datos_ayuda);
    Dialogo_t* padre = dialogo_getDialogoAccion(evento);
    const WCHAR* titulo_fila = texto_o_vacio(titulo);
    if (datos_ayuda->ayuda_texto_opc != nullptr) {
        const WCHAR* titulo_dialogo =
            datos_ayuda->titulo_dialogo_ayuda_opc != nullptr ? datos_ayuda->titulo_dialogo_ayuda_opc : titulo_fila;
        dlgavis_ayuda_sin_icono(padre, titulo_dialogo, datos_ayuda->ayuda_texto_opc);
        return;
    }
    if (datos_ayuda->ayuda_imagen_opc != nullptr) {
        // The panel gets a copy, so the image stored in the row is still there the next time the
        // help opens.
        Panel_t* panel = pnpanel_panel_imagen_hundida(imagen_copia(datos_ayuda->ayuda_imagen_opc));
        dlgokcan_lanza_u(nombre_dialogo_ayuda, padre, titulo_fila, panel, FALSO, dlgokcan_reservado);
        return;
    }
    if (datos_ayuda->func_panel_ayuda_opc != nullptr) {
        dlgokcan_lanza_u(nombre_dialogo_ayuda, padre, titulo_fila, datos_ayuda->func_panel_ayuda_opc(), FALSO,
                         dlgokcan_reservado);
        return;
    }
    if (datos_ayuda->ayuda_callback_opc != nullptr) {
        REQUIRE_NULL(datos_ayuda->func_ayuda_documento_opc);
        callback_nousar_lanza_void_dato(datos_ayuda->ayuda_callback_opc, padre);
        return;
    }
    // Getting here without a document function means the row has no help at all, so ask
    // pnpanel_ed_tiene_ayuda before launching.
    REQUIRE_NOT_NULL(datos_ayuda->func_ayuda_documento_opc);
    void* documento = datos_ayuda->func_ayuda_documento_opc();
    Panel_t* panel = nullptr;
    if (datos_ayuda->func_pnvisdoc_panel_documento_con_botones_opc != nullptr) {
        REQUIRE_NULL(datos_ayuda->func_pnlvdocu_crea_panel_documento_con_tamanyo_opc);
        panel = datos_ayuda->func_pnvisdoc_panel_documento_con_botones_opc(&documento);
    } else {
        REQUIRE_NOT_NULL(datos_ayuda->func_pnlvdocu_crea_panel_documento_con_tamanyo_opc);
        REQUIRE_NOT_NULL(datos_ayuda->func_pnlvdocu_crea_opc);
        REQUIRE_NOT_NULL(datos_ayuda->func_pnlvdocu_destruye_opc);
        void* visor = datos_ayuda->func_pnlvdocu_crea_opc(&documento);
        panel = datos_ayuda->func_pnlvdocu_crea_panel_documento_con_tamanyo_opc(visor, datos_ayuda->ancho_documento,
                                                                                datos_ayuda->alto_documento, 0);
        // The panel has to exist first, since the viewer's destruction is hung on the panel's
        // component.
        auto* tiado = vk::make<VisorTiado>();
        tiado->visor = visor;
        tiado->destruye = datos_ayuda->func_pnlvdocu_destruye_opc;
        comp_destruyeDato(panel_getComp(panel), tag_visor_documento, tiado, [](void** dato) {
            auto* t = static_cast<VisorTiado*>(*dato);
            // The viewer goes before its holder, because the viewer pointer and the destroy
            // function are both read from that holder.
            t->destruye(&t->visor);
            vk::destroy(&t);
            *dato = nullptr;
        });
    }
    dlgokcan_lanza_u(nombre_dialogo_ayuda, padre, titulo_fila, panel, datos_ayuda->redimensionable_documento,
                     dlgokcan_reservado);
}

// Texts that may not stay empty.

namespace {

// The dialog of a component: the one its panels belong to.
Dialogo_t* dialogo_del_comp(Componente_t* comp)
{
    return comp_getDialogo(comp);
}

} // namespace

qzbool vk::edit::pnpanel_comprueba_texto_no_vacio(const WCHAR* titulo, Componente_t* edit)
{
    if (widestr_nousar_hay_texto(comp_getTexto_u(edit)) == CIERTO)
        return CIERTO;
    const WCHAR* campo = titulo;
    // Without a usable title from the caller, the component's own field title is used. If that is
    // missing too, texto_o_vacio leaves the quotes empty: '' cannot be left blank.
    if (widestr_nousar_hay_texto(campo) != CIERTO)
        campo = comp_getTituloCampo_ParaTooltipRango(edit);
    const auto texto =
        vk::formatted(nousar_msglocal_original_u(msg_pnpanel_no_puede_quedar_en_blanco), texto_o_vacio(campo));
    dlgavis_fallo_u(dialogo_del_comp(edit), texto);
    return FALSO;
}

void pnpanel_ed_set_ed_texto_no_puede_quedar_vacio(i_edit_t* edit)
{
    REQUIRE_NOT_NULL(edit);
    // Only the two text kinds are accepted, because the component and title are read from
    // entidad_ed_texto.
    REQUIRE(edit->tipo == i_EDIT_TEXTO || edit->tipo == i_EDIT_TEXTO_MULTILINEA);
    vk::can_finish<pnpanel_comprueba_texto_no_vacio>(edit->entidad_ed_texto.comp_edit,
                                                     static_cast<const WCHAR*>(edit->entidad_ed_texto.titulo),
                                                     edit->entidad_ed_texto.comp_edit);
}

void pnpanel_set_comp_texto_no_puede_quedar_vacio(Componente_t* comp, const WCHAR* titulo)
{
    REQUIRE_NOT_NULL(comp);
    // The component goes in twice: first as the one the check is registered on, then as the
    // argument the check reads its text from. A null title is allowed, since the check then falls
    // back to the component's own.
    vk::can_finish<pnpanel_comprueba_texto_no_vacio>(comp, titulo, comp);
}
