// Check boxes: bound, unbound and with a default value, in bold, and showing
// or hiding the components they govern.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/defecto_qt.h"
#include "host/toolkit/disposicion_qt.h"
#include "host/toolkit/teclarapida_qt.h"
#include "host/toolkit/texto_qt.h"
#include "host/toolkit/textos_host.h"

#include "platform/qzassert.h"
#include "platform/velkit/check.h"

#include <QAction>
#include <QCheckBox>
#include <QPointer>
#include <QSignalBlocker>

#include <algorithm>

namespace {

constexpr const char* modulo = "velkit checks";

// The whole box takes the click, label and empty room beside it included, as
// a check box does on the platform the library was made for; Qt's own takes
// only the indicator and the text.
class VkCheckBox : public QCheckBox
{
public:
    explicit VkCheckBox(const QString& texto) : QCheckBox(texto) {}

protected:
    bool hitButton(const QPoint& punto) const override { return rect().contains(punto); }
};

} // namespace

struct Check_t : Componente_t
{
    Check_t(const char* nombre_check, const QString& texto, qzbool* dato_caller)
        : Componente_t(nombre_check, new VkCheckBox(texto)), dato(dato_caller)
    {
        check()->setChecked(dato != nullptr && *dato == CIERTO);
        // The user's change: 17 or 18, then the action, which sees the new
        // state, then the data change.
        QObject::connect(check(), &QCheckBox::clicked, check(), [this](bool marcado_ahora) {
            // One dispatch: a handler that destroys the check must not free it
            // before the events after its own are raised; governed components
            // are laid out once.
            const VkDespacho despacho;
            aplica_gobernados();
            vk_lanza(this, TipoReceptor::comp, marcado_ahora ? vk_evento::marcado : vk_evento::desmarcado);
            vk_lanza(this, TipoReceptor::accion);
            vk_notifica_cambio(this);
        });
    }
    QCheckBox* check() const { return static_cast<QCheckBox*>(vk_widget_si_tiene(this)); }
    bool es_edicion() const override { return true; }
    void escribe() override
    {
        const qzbool valor = check()->isChecked() ? CIERTO : FALSO;
        if (dato != nullptr)
            *dato = valor;
        programa.escribe(valor);
    }
    void set_texto(const QString& texto) override
    {
        original = texto;
        check()->setText(vk_texto_con_tecla(vk_texto_partido(texto, max_caracteres), tecla));
    }
    QString texto() const override { return original.isNull() ? check()->text() : original; }
    void set_marcado(bool marcado_nuevo) override
    {
        {
            const QSignalBlocker bloqueo(check());
            check()->setChecked(marcado_nuevo);
        }
        aplica_gobernados();
    }
    bool marcado() const override { return check()->isChecked(); }
    void pulsa() override { check()->click(); }

    // Components shown only while the check is ticked. A governed component
    // that dies first is forgotten (the pointer guards against it).
    void aplica_gobernados()
    {
        for (auto& g : gobernados)
            if (g != nullptr)
                comp_set_visible_and_resize(vk_comp_de_widget(g), check()->isChecked() ? CIERTO : FALSO);
    }

    qzbool* dato;
    QString original;
    char tecla = 0;
    int max_caracteres = 0;
    VkValorPrograma<qzbool> programa;
    std::vector<QPointer<QWidget>> gobernados;
};

Componente_t* nousar_check_crea_u(const char* nombre, const WCHAR* texto, qzbool* dato)
{
    return new Check_t(nombre, vk_qstring(texto), dato);
}

Componente_t* nousar_check_crea(const char* nombre, const char* texto, qzbool* dato)
{
    return new Check_t(nombre, vk_qstring(texto), dato);
}

Componente_t* check_creaSinDato_u(const char* nombre, const WCHAR* texto)
{
    return new Check_t(nombre, vk_qstring(texto), nullptr);
}

Componente_t* nousar_check_creaConValorDefecto_u(const char* nombre, const WCHAR* texto, qzbool* dato, qzbool defecto,
                                                 qzbool* valor_programa)
{
    auto* c = new Check_t(nombre, vk_qstring(texto), dato);
    c->programa.variable = valor_programa;
    vk_ofrece_valor_defecto(
        vk_widget_si_tiene(c), [c, defecto] { comp_setMarcado(c, defecto == CIERTO ? CIERTO : FALSO); },
        c->programa.conmuta());
    return c;
}

Check_t* check_getCheck(Componente_t* comp)
{
    auto* c = dynamic_cast<Check_t*>(comp);
    if (c == nullptr)
        error_interno("comp is a check", modulo, __LINE__, 0);
    return c;
}

void check_setNegrita(Check_t* check, qzbool negrita)
{
    if (check == nullptr) {
        error_interno("(check) != NULL", "velkit checks", __LINE__, 0);
        return;
    }
    QFont f = check->check()->font();
    f.setBold(negrita == CIERTO);
    check->check()->setFont(f);
    if (check->padre != nullptr && check->padre->disposicion != nullptr)
        check->padre->disposicion->invalidate();
}

void check_establaceAnchoMaximoParaMultilinea(Check_t* check, uint32_t ancho)
{
    if (check == nullptr) {
        error_interno("(check) != NULL", "velkit checks", __LINE__, 0);
        return;
    }
    const QString texto = check->texto();
    check->max_caracteres = static_cast<int>(std::min<uint32_t>(ancho, 10000));
    check->set_texto(texto);
    if (check->padre != nullptr && check->padre->disposicion != nullptr)
        check->padre->disposicion->invalidate();
}

void check_muestraOcultaComponente(Componente_t* check, Componente_t* comp)
{
    auto* c = dynamic_cast<Check_t*>(check);
    QWidget* w = c != nullptr ? vk_widget_creandolo(comp) : nullptr;
    if (w == nullptr) {
        error_interno(c == nullptr ? "check is a check" : "(comp) != NULL", modulo, __LINE__, 0);
        return;
    }
    c->gobernados.emplace_back(w);
    comp_set_visible_and_resize(comp, c->marcado() ? CIERTO : FALSO);
}

void check_muestraOcultaPanel(Componente_t* check, Panel_t* panel)
{
    if (panel == nullptr) {
        error_interno("(panel) != NULL", modulo, __LINE__, 0);
        return;
    }
    check_muestraOcultaComponente(check, panel);
}

void check_setTeclaRapida(Componente_t* comp, char tecla)
{
    auto* c = dynamic_cast<Check_t*>(comp);
    if (c == nullptr) {
        error_interno("(check) != NULL", "velkit checks", __LINE__, 0);
        return;
    }
    c->tecla = tecla;
    vk_pon_tecla_rapida(vk_widget_si_tiene(c), tecla);
    c->set_texto(c->texto());
}
