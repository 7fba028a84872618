// Push buttons: with text, with an icon beside the text, small, and flat icon
// buttons.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/imagen_qt.h"
#include "host/toolkit/teclarapida_qt.h"
#include "host/toolkit/texto_qt.h"
#include "host/toolkit/textos_host.h"

#include "platform/qzassert.h"
#include "platform/velkit/boton.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/imagen.h"

#include <QIcon>

#include <QPushButton>

#include <algorithm>

namespace {

// A push button whose size hints can be pinned. While fijo_ is invalid, as a default QSize is,
// both hints come from Qt; once valid, it replaces both, so style, text and icon no longer
// influence the size that layouts are told.
class VkPushButton : public QPushButton
{
public:
    VkPushButton(const QString& texto, QSize fijo) : QPushButton(texto), fijo_(fijo) {}
    QSize sizeHint() const override { return fijo_.isValid() ? fijo_ : QPushButton::sizeHint(); }
    QSize minimumSizeHint() const override { return fijo_.isValid() ? fijo_ : QPushButton::minimumSizeHint(); }
    void fija(QSize fijo)
    {
        fijo_ = fijo;
        // Layouts keep the hints they have read, so they must be told to ask again.
        updateGeometry();
    }

private:
    QSize fijo_;
};

class VkBoton : public Componente_t
{
public:
    VkBoton(const char* nombre_boton, const QString& texto, QSize fijo = {})
        : Componente_t(nombre_boton, new VkPushButton(texto, fijo)), texto_(texto)
    {
        // Inside a dialog Qt makes push buttons auto-default, and Enter could then press one of
        // them.
        boton()->setAutoDefault(false);
        // The widget is the connection's context, so the connection ends with it and the captured
        // this is not reached through a destroyed button.
        QObject::connect(boton(), &QPushButton::clicked, boton(), [this] { vk_lanza(this, TipoReceptor::accion); });
    }
    QPushButton* boton() const { return static_cast<QPushButton*>(vk_widget_si_tiene(this)); }
    void set_texto(const QString& texto) override
    {
        texto_ = texto;
        // texto_ keeps the text as given and only the widget gets the form made with tecla. That
        // is why texto() can be passed back to set_texto without marking the key twice.
        boton()->setText(vk_texto_con_tecla(texto_, tecla));
    }
    QString texto() const override { return texto_; }
    // click() goes through the clicked signal, so a press by code reaches the same receivers as
    // one by the user, and a disabled button ignores it.
    void pulsa() override { boton()->click(); }
    // A toggle (comp_setInterruptor) stays down after a press until the next.
    void set_marcado(bool m) override { boton()->setChecked(m && boton()->isCheckable()); }
    bool marcado() const override { return boton()->isChecked(); }
    void muestra_icono() override
    {
        // Runs on icono with lado_icono, tamano_icono and a_su_imagen as they stand, so those
        // three must be set before the icon is given to the button.
        QPixmap p = vk_imagen_pixmap(icono, lado_icono);
        // The aspect ratio is ignored on purpose: for a button of 24 by 16, a 24 by 24 pixmap is
        // squeezed to 24 by 16 so that it fills the button.
        if (!p.isNull() && tamano_icono.isValid() && p.size() != tamano_icono)
            p = p.scaled(tamano_icono, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        boton()->setIcon(QIcon(p));
        if (!p.isNull())
            boton()->setIconSize(p.size());
        // The button follows every new picture; with none, the invalid size hands the hints back
        // to Qt.
        if (a_su_imagen)
            static_cast<VkPushButton*>(boton())->fija(p.isNull() ? QSize() : p.size());
    }
    int lado_icono = 16;
    /// A button of a size draws its picture at that size, whatever its own.
    QSize tamano_icono;
    /// A flat button of no size given is exactly as large as its picture.
    bool a_su_imagen = false;
    char tecla = 0;

private:
    QString texto_;
};

Componente_t* con_receptor(VkBoton* b, ReceptorAccion_t* receptor)
{
    // A null receptor is allowed and leaves the button without an action.
    if (receptor != nullptr)
        comp_anadeReceptorAccion(b, receptor);
    return b;
}

} // namespace

Componente_t* boton_crea_u(const char* nombre, const WCHAR* texto, ReceptorAccion_t* receptor)
{
    return con_receptor(new VkBoton(nombre, vk_qstring(texto)), receptor);
}

Componente_t* boton_crea(const char* nombre, const char* texto, ReceptorAccion_t* receptor)
{
    return con_receptor(new VkBoton(nombre, vk_qstring(texto)), receptor);
}

Componente_t* boton_creaPequeno_u(const char* nombre, const WCHAR* texto, ReceptorAccion_t* receptor)
{
    auto* b = new VkBoton(nombre, vk_qstring(texto));
    b->boton()->setStyleSheet(QStringLiteral("QPushButton { padding: 1px 4px; }"));
    return con_receptor(b, receptor);
}

Componente_t* boton_creaConImagen_u(const char* nombre, const WCHAR* texto, Imagen_t* imagen, uint32_t,
                                    ReceptorAccion_t* receptor)
{
    // The unnamed number in the parameters is ignored.
    auto* b = new VkBoton(nombre, vk_qstring(texto));
    if (imagen != nullptr)
        comp_setIcono(b, imagen);
    return con_receptor(b, receptor);
}

Componente_t* boton_creaIcono(const char* nombre, Imagen_t* imagen, ReceptorAccion_t* receptor)
{
    return boton_creaConImagen_u(nombre, nullptr, imagen, 0, receptor);
}

Componente_t* boton_creaIconoPlanoConTamanyo(const char* nombre, Imagen_t* imagen, ReceptorAccion_t* receptor,
                                             uint32_t ancho, uint32_t alto)
{
    // A size of 0 fits the button to its image. Either way the layout keeps
    // the button at its size.
    const bool a_medida = ancho == 0 || alto == 0;
    // The limit is applied before the cast because a large unsigned value would turn negative as
    // an int: 0xFFFFFFFF would give -1, an invalid size, instead of 65535.
    const QSize tamano(static_cast<int>(std::min<uint32_t>(ancho, 0xFFFF)),
                       static_cast<int>(std::min<uint32_t>(alto, 0xFFFF)));
    auto* b = new VkBoton(nombre, QString(), a_medida ? QSize() : tamano);
    b->tamano_dado = true;
    b->boton()->setFlat(true);
    b->boton()->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0px; }"));
    // The larger side is asked for, so that scaling in muestra_icono does not have to enlarge
    // along either side a square picture of that size.
    b->lado_icono = a_medida ? 0 : std::max(tamano.width(), tamano.height());
    if (a_medida)
        b->a_su_imagen = true;
    else
        b->tamano_icono = tamano;
    if (imagen != nullptr)
        comp_setIcono(b, imagen);
    return con_receptor(b, receptor);
}

void boton_setIcono(Componente_t* comp, Imagen_t* imagen)
{
    auto* b = dynamic_cast<VkBoton*>(comp);
    if (b == nullptr || imagen == nullptr) {
        // The function takes over the image on both paths; the caller must not use it afterwards.
        imagen_destruye(&imagen);
        return;
    }
    // The pixmap is made before the image is destroyed. It goes straight to the widget at 16,
    // without passing through icono, lado_icono or tamano_icono.
    b->boton()->setIcon(QIcon(vk_imagen_pixmap(imagen, 16)));
    imagen_destruye(&imagen);
}

namespace {

// A button handle is the address of the button's component.
VkBoton* de_handle(Boton_t* boton)
{
    // Only valid for handles from boton_getBoton, which checks the type before it converts the
    // address.
    return reinterpret_cast<VkBoton*>(boton);
}

} // namespace

// The look of boton_creaEx_u that keeps its padding small.
constexpr uint32_t estilo_compacto = 2;

Componente_t* boton_creaEx_u(const char* nombre, const WCHAR* texto, ReceptorAccion_t* receptor, uint32_t estilo)
{
    // The cast needs no check because boton_crea_u creates a VkBoton in every case.
    auto* b = static_cast<VkBoton*>(boton_crea_u(nombre, texto, receptor));
    if (estilo == estilo_compacto)
        b->boton()->setStyleSheet(QStringLiteral("QPushButton { padding: 1px 4px; }"));
    return b;
}

Boton_t* boton_getBoton(Componente_t* comp)
{
    // Components of another class, VkBotonAspecto among them, give a null handle.
    auto* b = dynamic_cast<VkBoton*>(comp);
    return b != nullptr ? reinterpret_cast<Boton_t*>(b) : nullptr;
}

void boton_justificaBoton(Boton_t* boton, uint32_t justificacion)
{
    if (boton == nullptr) {
        error_interno("(boton) != NULL", "velkit botones", __LINE__, 0);
        return;
    }
    static constexpr const char* alineaciones[] = {"left", "center", "right"};
    // 0, 1 and 2 mean left, center and right; a larger number falls back to center.
    const char* alineacion = justificacion < 3 ? alineaciones[justificacion] : "center";
    // A style sheet is replaced as a whole, so this one also supersedes the padding set when the
    // button was created.
    de_handle(boton)->boton()->setStyleSheet(
        QStringLiteral("QPushButton { text-align: %1; padding: 2px 6px; }").arg(QString::fromLatin1(alineacion)));
}

void boton_setTeclaRapida(Componente_t* comp, char tecla)
{
    auto* b = dynamic_cast<VkBoton*>(comp);
    if (b == nullptr) {
        error_interno("(boton) != NULL", "velkit botones", __LINE__, 0);
        return;
    }
    // The key must be stored first: the set_texto call at the end reads it to rebuild the visible
    // text from the unchanged plain text.
    b->tecla = tecla;
    vk_pon_tecla_rapida(vk_widget_si_tiene(b), tecla);
    b->set_texto(b->texto());
}
