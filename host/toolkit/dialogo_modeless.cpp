// Modeless windows: a window around a panel that stays open beside the
// modal dialogs, hides when the user closes it, and dies with its parent.
#include "host/driver_hooks.h"
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/dialogo_qt.h"
#include "host/toolkit/imagen_qt.h"
#include "host/toolkit/texto_qt.h"

#include "platform/qzassert.h"
#include "platform/user32.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/escritorio.h"
#include "platform/velkit/imagen.h"
#include "support/check.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <vector>

// Keeps windows that stay open beside the modal dialogs, each one a Dialogo_t whose QDialog is
// built late. crea only fills in the record and links it to its parent and to the shared list;
// construye makes the QDialog on the first show, or earlier on request, and prepara_primera_vez
// sizes and places it once. Closing only hides the window, so a later show reuses the same
// QDialog. Both lists hold bare pointers, so vk_olvida_modeless must run before a record is freed.
VK_MODULO("velkit ventanas")

namespace {

/// Caption buttons (close, and room for the window manager's others) that
/// share the title bar with the title.
constexpr int botones_de_titulo = 3;

std::vector<Dialogo_t*>& existentes()
{
    static std::vector<Dialogo_t*> lista;
    return lista;
}

// Either failure ends in null, since a null d is itself what comes back, so callers test only the
// result. They pass their own __LINE__ so that the report points at the entry point.
Dialogo_t* requiere(Dialogo_t* d, int linea)
{
    if (d == nullptr)
        REPORT_TEXT_AT("(dialogo) != NULL", linea);
    else if (d->tipo != TipoDialogo::modeless) {
        REPORT_TEXT_AT("a modeless window", linea);
        return nullptr;
    }
    return d;
}

Dialogo_t* crea(const char* nombre, Dialogo_t* padre, const WCHAR* titulo, bool redimensionable, bool con_cierre)
{
    auto* d = new Dialogo_t;
    d->tipo = TipoDialogo::modeless;
    d->nombre = nombre != nullptr ? nombre : "";
    d->padre = padre;
    d->titulo = vk_qstring(titulo);
    d->redimensionable = redimensionable;
    d->con_cierre = con_cierre;
    if (padre != nullptr)
        padre->modeless.push_back(d);
    existentes().push_back(d);
    return d;
}

// The widest the title asks for: its text and the caption's buttons.
int ancho_titulo(const Dialogo_t* d)
{
    // A title 200 pixels wide, with a caption 23 high and a frame of 4, gives 200 + 3 * 23 + 2 * 4
    // = 277.
    const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
    const int botones = botones_de_titulo * GetSystemMetrics(vk_metrica::alto_titulo);
    return fm.horizontalAdvance(d->titulo) + botones + 2 * GetSystemMetrics(vk_metrica::marco_redimensionable);
}

void construye(Dialogo_t* d)
{
    if (d->ventana != nullptr)
        return;
    vk_prepara_ventana(d, reinterpret_cast<const WCHAR*>(d->titulo.utf16()));
    QDialog* v = d->ventana;
    v->setModal(false);
    // CustomizeWindowHint turns off Qt's default title bar hints, so the close control follows
    // con_cierre alone. The flags are set before the first show because changing them on a visible
    // widget hides it.
    Qt::WindowFlags flags = v->windowFlags() | Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(Qt::WindowCloseButtonHint, d->con_cierre);
    flags.setFlag(Qt::WindowContextHelpButtonHint, false);
    v->setWindowFlags(flags);
    if (d->icono != nullptr)
        v->setWindowIcon(QIcon(vk_imagen_pixmap(d->icono, 0)));
}

// Sizes and places the window the first time it shows.
void prepara_primera_vez(Dialogo_t* d)
{
    QDialog* v = d->ventana;
    if (d->ya_mostrado)
        return;
    d->ya_mostrado = true;
    // The ceiling comes first: the title's minimum width below is capped by maximumWidth, so a
    // long title cannot push the window past the desktop.
    if (d->limitado_a_pantalla) {
        uint32_t ancho = 0, alto = 0;
        toolkit_get_coordenadas_escritorio(nullptr, nullptr, &ancho, &alto);
        if (ancho > 0 && alto > 0)
            v->setMaximumSize(static_cast<int>(ancho), static_cast<int>(alto));
    }
    if (d->minimo_incluye_titulo)
        v->setMinimumWidth(std::min(ancho_titulo(d), v->maximumWidth()));
    if (v->layout() != nullptr)
        v->layout()->activate();
    v->adjustSize();
    if (d->con_posicion) {
        QPoint origen;
        if (d->padre != nullptr && d->padre->ventana != nullptr) {
            // With the parent's frame at (100, 50) and posicion (20, 30), the window goes to (120,
            // 80).
            origen = d->padre->ventana->frameGeometry().topLeft();
        } else {
            int32_t x = 0, y = 0;
            toolkit_get_coordenadas_escritorio(&x, &y, nullptr, nullptr);
            origen = QPoint(x, y);
        }
        v->move(origen + d->posicion);
    }
}

} // namespace

uint32_t vk_muestra_modeless(Dialogo_t* d)
{
    construye(d);
    prepara_primera_vez(d);
    d->ventana->show();
    d->ventana->raise();
    return CIERTO;
}

void vk_cierra_modeless(Dialogo_t* d)
{
    // A window already hidden stops here, so its panel hears one event per closing.
    // dialogo_setVisible hides without passing through here and raises no such event itself.
    if (d->ventana == nullptr || !d->ventana->isVisible())
        return;
    d->ventana->hide();
    if (d->panel != nullptr)
        vk_lanza(d->panel, TipoReceptor::comp, vk_evento::ventana_cerrada);
}

void vk_destruye_modeless_hijos(Dialogo_t* d)
{
    // The loop ends only if destroying a child also takes it out of this list, as
    // vk_olvida_modeless does. Taking the last one afresh each time avoids iterators that the
    // erasure would invalidate.
    while (!d->modeless.empty()) {
        Dialogo_t* hijo = d->modeless.back();
        dialogo_destruye(&hijo);
    }
}

void vk_olvida_modeless(Dialogo_t* d)
{
    if (d->tipo != TipoDialogo::modeless)
        return;
    std::erase(existentes(), d);
    if (d->padre != nullptr) {
        std::erase(d->padre->modeless, d);
        d->padre = nullptr;
    }
}

std::vector<Dialogo_t*> vk_host_ventanas_modeless()
{
    // The caller gets a copy, so it can destroy windows while walking it.
    return existentes();
}

Dialogo_t* dialogo_creaModeless_u(const char* nombre, Dialogo_t* padre, const WCHAR* titulo)
{
    return crea(nombre, padre, titulo, true, true);
}

Dialogo_t* dialogo_creaModelessEx_u(const char* nombre, Dialogo_t* padre, const WCHAR* titulo, qzbool con_posicion,
                                    int32_t x, int32_t y, uint32_t, qzbool redimensionable, qzbool con_cierre)
{
    Dialogo_t* d = crea(nombre, padre, titulo, redimensionable == CIERTO, con_cierre == CIERTO);
    d->con_posicion = con_posicion == CIERTO;
    d->posicion = QPoint(x, y);
    return d;
}

void dialogo_construir_oculto_sin_redisponer(Dialogo_t* dialogo)
{
    if (requiere(dialogo, __LINE__) != nullptr)
        construye(dialogo);
}

void dialogo_setVisible(Dialogo_t* dialogo, qzbool visible)
{
    if (requiere(dialogo, __LINE__) == nullptr)
        return;
    if (visible == CIERTO)
        vk_muestra_modeless(dialogo);
    else if (dialogo->ventana != nullptr)
        dialogo->ventana->hide();
}

void dialogo_setIcono(Dialogo_t* dialogo, Imagen_t* icono)
{
    if (requiere(dialogo, __LINE__) == nullptr) {
        // Ownership passes to this call even when the dialog is refused, so the icon is destroyed
        // here rather than leaked.
        imagen_destruye_opcional(&icono);
        return;
    }
    // Setting the icon already held must not destroy it, as the same pointer is stored again just
    // below.
    if (icono != dialogo->icono)
        imagen_destruye_opcional(&dialogo->icono);
    dialogo->icono = icono;
    if (dialogo->ventana != nullptr)
        dialogo->ventana->setWindowIcon(icono != nullptr ? QIcon(vk_imagen_pixmap(icono, 0)) : QIcon());
}

void dialogo_tamanyoMinimoIncluyeTitulo(Dialogo_t* dialogo, qzbool incluye)
{
    if (requiere(dialogo, __LINE__) != nullptr)
        dialogo->minimo_incluye_titulo = incluye == CIERTO;
}

void dialogo_setPuedeSobrepasarTamanoMaximo(Dialogo_t* dialogo, qzbool puede)
{
    // Stored inverted, and read by prepara_primera_vez only on the first show.
    if (requiere(dialogo, __LINE__) != nullptr)
        dialogo->limitado_a_pantalla = puede != CIERTO;
}
