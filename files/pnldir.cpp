// The directory field: an edit bound to the caller's directory, a browse
// button that opens the directory dialog, and an accept check that refuses an
// invalid path and offers to create a missing directory.
#include "support/chars.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/text.h"

#include "files/rutas.h"
#include "resources/icons.h"
#include "resources/messages.h"
#include "vormika/pnldir.h"
#include "vormika/pnseldir.h"

#include "platform/mensora.h"
#include "platform/qzardir.h"
#include "platform/qzarmsgs.h"
#include "platform/velkit/boton.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"

#include <string>

VK_MODULO("pnldir (VORMIKA.DLL)")

namespace {

/// What the field's button and check need beyond the call: the dialog title
/// is the caller's text, so it is copied.
struct CampoDirectorio
{
    std::u16string titulo_dialogo;
    uint32_t idioma = 0;
    EditText_t* edit = nullptr;
};

constexpr uint32_t ancho_por_defecto = 80;
constexpr uint32_t respuesta_si = 1;

} // namespace

VK_TYPE_TAG(CampoDirectorio);

namespace {

std::u16string texto_edit(EditText_t* edit)
{
    const WCHAR* texto = comp_getTexto_u(edittext_getComp(edit));
    return texto != nullptr ? texto : u"";
}

/// Where browsing starts when the field holds no usable path: the root of
/// the program's drive.
std::u16string directorio_por_defecto()
{
    const vk::OwnedWide disco{qzdir_disco_de_programa_UNICODE()};
    constexpr auto reglas = vk::rutas::locales();
    std::u16string raiz(disco.get() != nullptr ? disco.get() : u"");
    if (raiz.empty() || !reglas.es_separador(raiz.back()))
        raiz.push_back(reglas.separador());
    return raiz;
}

/// Offers to create the missing directory; 1 when the user said Yes.
uint32_t pnldir_pregunta_crear_directorio(Dialogo_t* padre, uint32_t idioma, const WCHAR* directorio)
{
    const vk::OwnedWide pregunta =
        vk::formatted(mensorau_obtener_mensaje(msg_entorno_directorio_no_existe, idioma), directorio);
    const uint32_t respuesta = dlgavis_preguntar_u(padre, pregunta);
    if (respuesta == respuesta_si)
        qzdir_crea_directorios_UNICODE(directorio, CIERTO);
    return respuesta;
}

void pnldir_examinar(Evento_t* evento, CampoDirectorio* campo)
{
    Dialogo_t* padre = dialogo_getDialogoAccion(evento);
    std::u16string inicio = texto_edit(campo->edit);
    if (vk::is_blank(inicio) || qzdir_path_valido_UNICODE(inicio.c_str(), CIERTO) != CIERTO)
        inicio = directorio_por_defecto();
    else if (qzdir_existe_directorio_UNICODE(inicio.c_str()) != CIERTO)
        pnldir_pregunta_crear_directorio(padre, campo->idioma, inicio.c_str());

    vk::OwnedWide elegido;
    if (pnSelDir_LanzaSeleccionDirectorio_idioma_u(padre, campo->titulo_dialogo.c_str(), inicio.c_str(), campo->idioma,
                                                   elegido.out()) == CIERTO) {
        comp_setTexto_u(edittext_getComp(campo->edit), elegido);
    } else {
        REQUIRE_TEXT_OR(elegido == nullptr, "directorio == NULL", );
    }
}

qzbool pnldir_se_puede_finalizar(Panel_t* panel, CampoDirectorio* campo)
{
    const std::u16string directorio = texto_edit(campo->edit);
    if (qzdir_path_valido_UNICODE(directorio.c_str(), CIERTO) != CIERTO)
        return FALSO;
    if (panel_esVisible(panel) != CIERTO || comp_estaActivo(panel_getComp(panel)) != CIERTO ||
        qzdir_existe_directorio_UNICODE(directorio.c_str()) == CIERTO)
        return CIERTO;
    // Yes closes the dialog only when the directory could really be made.
    return pnldir_pregunta_crear_directorio(panel_getDialogoPadre(panel), campo->idioma, directorio.c_str()) ==
                       respuesta_si &&
                   qzdir_existe_directorio_UNICODE(directorio.c_str()) == CIERTO
               ? CIERTO
               : FALSO;
}

struct Opciones
{
    const WCHAR* texto_marco = nullptr;
    const WCHAR* titulo_dialogo = nullptr;
    uint32_t idioma = 0;
    WCHAR** directorio = nullptr;
    EditText_t** edit = nullptr;
    uint32_t ancho = ancho_por_defecto;
};

Panel_t* pnldir_crea_panel(const Opciones& o)
{
    REQUIRE_NOT_NULL_OR(o.directorio, nullptr);
    Panel_t* panel = panel_creaConDisposicion("dir_inst", dispborde_creaDisposicionEnBordes());
    auto* campo = vk::make<CampoDirectorio>();
    campo->titulo_dialogo = o.titulo_dialogo != nullptr ? o.titulo_dialogo : u"";
    campo->idioma = o.idioma;
    campo->edit = nousar_edittext_creaConDato_u("directorio", o.directorio, o.ancho);
    vk::tie(panel_getComp(panel), campo);

    panel_anadeEnBorde(panel, edittext_getComp(campo->edit), vk_borde::centro);
    panel_anadeEnBorde(panel,
                       boton_creaIcono("abrir", imagen_nousar_carga_recurso(icono_recurso_abrir, 0, vk_modulo, "abrir"),
                                       vk::action_receiver<pnldir_examinar>(campo)),
                       vk_borde::este);
    if (o.texto_marco != nullptr && o.texto_marco[0] != 0) {
        panel_setBorde(panel, CIERTO);
        panel_setTexto_u(panel, o.texto_marco);
    }
    vk::can_finish<pnldir_se_puede_finalizar>(panel_getComp(panel), panel, campo);
    if (o.edit != nullptr)
        *o.edit = campo->edit;
    return panel;
}

} // namespace

Panel_t* pnldir_panel_edicion_directorio_u(const WCHAR* texto_marco, const WCHAR* titulo_dialogo, WCHAR** directorio,
                                           EditText_t** edit)
{
    return pnldir_crea_panel({.texto_marco = texto_marco,
                              .titulo_dialogo = titulo_dialogo,
                              .idioma = msidioma_dame_idioma(),
                              .directorio = directorio,
                              .edit = edit});
}

Panel_t* pnldir_panel_edicion_directorio_idioma_u(const WCHAR* texto_marco, const WCHAR* titulo_dialogo,
                                                  uint32_t idioma, WCHAR** directorio, uint32_t ancho,
                                                  EditText_t** edit)
{
    return pnldir_crea_panel({.texto_marco = texto_marco,
                              .titulo_dialogo = titulo_dialogo,
                              .idioma = idioma,
                              .directorio = directorio,
                              .edit = edit,
                              .ancho = ancho});
}
