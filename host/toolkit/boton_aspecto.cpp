// Buttons in the toolkit's looks.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/imagen_qt.h"
#include "host/toolkit/texto_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/boton.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/imagen.h"

#include <QIcon>
#include <QToolButton>

namespace {

// Names this module in the error reports of valor_conocido.
constexpr const char* modulo = "velkit botones";
constexpr int holgura_px = 3;

// The picture drawn faded: its colours halfway to grey and lightened, alpha kept.
QPixmap apagada(const QPixmap& origen)
{
    // The 32-bit format is needed to read each row as QRgb. Its colours are not premultiplied by
    // alpha, so they can be mixed without regard to it.
    QImage imagen = origen.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < imagen.height(); ++y) {
        auto* fila = reinterpret_cast<QRgb*>(imagen.scanLine(y));
        for (int x = 0; x < imagen.width(); ++x) {
            const int gris = qGray(fila[x]);
            // The first half averages the channel with the grey, the second moves the result a
            // third of the way to 255. Pure red has grey 87: its red channel goes to 171 and then
            // 199, green and blue to 43 and then 113. Black becomes 85 and white stays 255.
            const auto mezcla = [gris](int c) { return (c + gris) / 2 + (255 - (c + gris) / 2) / 3; };
            fila[x] = qRgba(mezcla(qRed(fila[x])), mezcla(qGreen(fila[x])), mezcla(qBlue(fila[x])), qAlpha(fila[x]));
        }
    }
    return QPixmap::fromImage(imagen);
}

// A tool button in one of the looks.
class VkBotonAspecto : public Componente_t
{
public:
    // Unlike VkBoton, this class keeps no copy of the text: the widget's own text is what texto()
    // returns, and no shortcut key is worked into it.
    VkBotonAspecto(const char* nombre_boton, const QString& texto) : Componente_t(nombre_boton, new QToolButton)
    {
        boton()->setText(texto);
        QObject::connect(boton(), &QToolButton::clicked, boton(), [this] { vk_lanza(this, TipoReceptor::accion); });
    }
    QToolButton* boton() const { return static_cast<QToolButton*>(vk_widget_si_tiene(this)); }
    void set_texto(const QString& t) override { boton()->setText(t); }
    QString texto() const override { return boton()->text(); }
    void pulsa() override { boton()->click(); }
    void muestra_icono() override
    {
        // Passes 0 as the side where VkBoton passes lado_icono, and then uses the pixmap's own
        // size as the icon size, so this function does no scaling.
        QPixmap p = vk_imagen_pixmap(icono, 0);
        if (!p.isNull() && apagado)
            p = apagada(p);
        boton()->setIcon(QIcon(p));
        if (!p.isNull())
            boton()->setIconSize(p.size());
    }
    // Read by muestra_icono, so it has to be set before the button gets its icon.
    bool apagado = false;
};

template <class T>
T valor_conocido(T valor, std::initializer_list<T> conocidos, int linea)
{
    // A value in the list comes back unchanged. Another one is reported under the caller's line
    // and replaced by the first of the list, so the order of the list chooses the fallback and the
    // list must not be empty.
    for (T c : conocidos)
        if (c == valor)
            return valor;
    error_interno_default_error(0, 0, modulo, linea, 0);
    return *conocidos.begin();
}

} // namespace

Componente_t* boton_creaConAspecto_u(const char* nombre, const WCHAR* texto, Imagen_t* imagen, uint32_t,
                                     uint32_t relieve, uint32_t holgura, uint32_t transparente, uint32_t estado,
                                     uint32_t texto_pos, uint32_t, uint32_t, ReceptorAccion_t* receptor)
{
    // The fallbacks of these three checks are realzado, normal and al_lado. After them the code
    // below can count on one of the listed values.
    relieve = valor_conocido(relieve,
                             {vk_relieve_boton::realzado, vk_relieve_boton::plano, vk_relieve_boton::sin_marco,
                              vk_relieve_boton::borde_fino},
                             __LINE__);
    estado =
        valor_conocido(estado, {vk_estado_boton::normal, vk_estado_boton::color, vk_estado_boton::apagado}, __LINE__);
    texto_pos = valor_conocido(texto_pos, {vk_texto_boton::al_lado, vk_texto_boton::debajo}, __LINE__);
    auto* b = new VkBotonAspecto(nombre, vk_qstring(texto));
    QToolButton* w = b->boton();
    // Only apagado changes the drawing here; normal and color give the same button.
    b->apagado = estado == vk_estado_boton::apagado;
    // Without text the button is icon only, even if there is no image either. With text but no
    // image it is text only, so texto_pos counts only when both are present.
    w->setToolButtonStyle(vk_qstring(texto).isEmpty()           ? Qt::ToolButtonIconOnly
                          : imagen == nullptr                   ? Qt::ToolButtonTextOnly
                          : texto_pos == vk_texto_boton::debajo ? Qt::ToolButtonTextUnderIcon
                                                                : Qt::ToolButtonTextBesideIcon);
    // An auto-raised tool button shows its panel only under the pointer, which suits the looks
    // other than realzado.
    w->setAutoRaise(relieve != vk_relieve_boton::realzado);
    // Only the exact value CIERTO gives the padding of 3 pixels.
    const int relleno = holgura == CIERTO ? holgura_px : 0;
    // The branches go by relieve first. What is left after three of them is plano, the only look
    // for which transparente matters. The realzado look pads one pixel more than the others: 4
    // with holgura, 1 without.
    QString estilo;
    if (relieve == vk_relieve_boton::sin_marco)
        estilo = QStringLiteral("QToolButton { border: none; padding: %1px; }").arg(relleno);
    else if (relieve == vk_relieve_boton::borde_fino)
        estilo = QStringLiteral("QToolButton { border: 1px solid palette(dark); padding: %1px; }").arg(relleno);
    else if (relieve == vk_relieve_boton::realzado)
        // Raised by its edge alone: the face shows the look drawn behind the
        // button (a shaded ground in the option's colour), lightened under
        // the pointer.
        estilo = QStringLiteral("QToolButton { border: 1px solid; border-color: palette(light) palette(dark) "
                                "palette(dark) palette(light); background: transparent; padding: %1px; } "
                                "QToolButton:hover { background: rgba(255, 255, 255, 56); } "
                                "QToolButton:pressed { border-color: palette(dark) palette(light) palette(light) "
                                "palette(dark); }")
                     .arg(relleno + 1);
    else if (transparente == CIERTO)
        estilo = QStringLiteral("QToolButton:!hover { background: transparent; } QToolButton { padding: %1px; }")
                     .arg(relleno);
    else
        estilo = QStringLiteral("QToolButton { padding: %1px; }").arg(relleno);
    w->setStyleSheet(estilo);
    // Comes after apagado is set, so a faded button fades its very first picture.
    if (imagen != nullptr)
        comp_setIcono(b, imagen);
    if (receptor != nullptr)
        comp_anadeReceptorAccion(b, receptor);
    return b;
}

Componente_t* boton_creaConImagen(const char* nombre, const char* texto, Imagen_t* imagen, uint32_t reservado,
                                  ReceptorAccion_t* receptor)
{
    // t owns the UTF-16 buffer that is passed on and must live until the call returns, so it
    // cannot be folded into the call as a bare pointer. The result is a VkBoton, not one of the
    // buttons with a look.
    const QString t = vk_qstring(texto);
    return boton_creaConImagen_u(nombre, reinterpret_cast<const WCHAR*>(t.utf16()), imagen, reservado, receptor);
}
