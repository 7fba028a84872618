// Panels that edit one value of the caller with a default and a program
// value of its own: the panel's context menu returns what it shows to the
// default, and marks the value to be saved as the program value on accept.
// The panel knows the three values only as the caller's boxes and reaches
// them through the caller's functions.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/defecto_qt.h"
#include "host/toolkit/disposicion_qt.h"

#include "platform/qzassert.h"
#include "platform/rellamo.h"
#include "platform/velkit/panel.h"

#include <QAction>

#include <memory>

namespace {

constexpr const char* modulo = "velkit paneles con valor defecto";

struct PanelConValorDefecto_t : Panel_t
{
    PanelConValorDefecto_t(const char* nombre_panel, Disposicion_t* disp) : Panel_t(nombre_panel, disp) {}
    ~PanelConValorDefecto_t() override { callback_nousar_destruye(&mostrar); }

    void vuelve_a_defecto()
    {
        poner_defecto(actual, defecto);
        if (mostrar != nullptr)
            callback_nousar_lanza_void_dato(mostrar, actual);
        vk_notifica_cambio(this);
    }

    void* actual = nullptr;
    void* defecto = nullptr;
    void* programa = nullptr;
    vk_func_poner_valor_t poner_defecto = nullptr;
    callback_t* mostrar = nullptr;
    vk_func_copia_valor_t copia_programa = nullptr;
    bool guardar_programa = false;
};

/// After the panel's contents wrote the current value, it becomes the
/// program value too when the user asked for it.
void acepta(Evento_t* evento, bloque_parametros_t*)
{
    auto* p = dynamic_cast<PanelConValorDefecto_t*>(evento->componente);
    if (p != nullptr && p->guardar_programa && p->programa != nullptr && p->copia_programa != nullptr)
        p->copia_programa(p->actual, p->programa);
}

} // namespace

Panel_t* panel_nousar_creaConDisposicionConValorDefecto(const char* nombre, void* actual, void* defecto, void* programa,
                                                        vk_func_poner_valor_t poner_defecto, callback_t* mostrar,
                                                        vk_func_copia_valor_t copia_programa,
                                                        vk_func_compara_valor_t compara, Disposicion_t* disposicion)
{
    if (actual == nullptr || defecto == nullptr || poner_defecto == nullptr) {
        error_interno(actual == nullptr    ? "(dato_opciones) != NULL"
                      : defecto == nullptr ? "(dato_opciones_defecto) != NULL"
                                           : "(func_poner_defecto) != NULL",
                      modulo, __LINE__, 0);
        callback_nousar_destruye(&mostrar);
        delete disposicion;
        return nullptr;
    }
    auto* p = new PanelConValorDefecto_t(nombre, disposicion);
    p->actual = actual;
    p->defecto = defecto;
    p->programa = programa;
    p->poner_defecto = poner_defecto;
    p->mostrar = mostrar;
    p->copia_programa = copia_programa;
    std::function<void()> guardar;
    if (programa != nullptr && copia_programa != nullptr)
        guardar = [p] { p->guardar_programa = !p->guardar_programa; };
    vk_ofrece_valor_defecto(
        vk_widget_si_tiene(p), [p] { p->vuelve_a_defecto(); }, std::move(guardar));
    // A value that is the program value already goes on being it.
    if (programa != nullptr && compara != nullptr && compara(actual, programa) == CIERTO) {
        p->guardar_programa = true;
        for (QAction* a : vk_widget_si_tiene(p)->actions())
            if (a->objectName() == QLatin1String(vk_accion_guardar_programa))
                a->setChecked(true);
    }
    auto receptor = std::make_unique<Receptor_t>();
    receptor->tipo = TipoReceptor::comp;
    receptor->evento = vk_evento::aceptado;
    receptor->manejador = &acepta;
    p->receptores.push_back(std::move(receptor));
    return p;
}
