// The calculator engine: one state for the whole process, so that the memory
// survives from one field, and one dialog, to the next.
#include "editforms/calc.h"

#include "support/chars.h"
#include "support/check.h"

#include "platform/fundal.h"
#include "platform/qzarstr.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

// Runs a calculator key by key on the shared estado. calc_pulsa_tecla handles the sign minus and
// backspace itself and passes other keys to despacha, which types digits into valor, runs the
// pending operator through calcula or works on the memory. What a key does depends on
// ultima_tecla, so that field is updated after the dispatch. Operators run from left to right: 2 +
// 3 * 4 = gives 20. A session begins with calc_inicializa, which leaves the memory as it is.
VK_MODULO("calc (VORMIKA.DLL)")

using namespace vk::edit;

namespace {

/// Digits and point the display holds, and what it may show at most.
constexpr size_t digitos_display = 15;
constexpr size_t longitud_display = 16;
/// What the formatted print may write; a longer text is cut here.
constexpr size_t longitud_impresion = 31;
/// Decimals of the runtime's plain "%lf".
constexpr int decimales_por_defecto = 6;

constexpr const char* operadores = "S+-*/=.";
constexpr char sin_operador = ' ';
constexpr char indicador_error = 'E';

struct EstadoCalculadora
{
    // The number on display, and the right operand while an operator is pending.
    double valor = 0;
    // Left operand, saved when the next number begins.
    double operando = 0;
    double memoria = 0;
    char operador = calc_tecla::igual;
    char ultima_tecla = 0;
    qzbool punto = FALSO;
    // Decimals typed so far: 2 after 1.50, which keeps its last zero on display.
    int32_t pospunto = 0;
    // -1 while a minus typed ahead of a number waits to be applied.
    int32_t signo = 1;
    qzbool error = FALSO;
    qzbool entrada_en_curso = CIERTO;
};

EstadoCalculadora estado;

bool en_entrada(char ultima)
{
    return vk::is_digit(ultima) || ultima == calc_tecla::punto;
}

/// Digits before the point, counting the carry of rounding (9.6 has 2); 0
/// counts as 1. A value that is no finite number has more than any display
/// can hold.
int digitos_enteros(double x)
{
    // Without this exit the loop below would not end: infinity divided by 10 stays infinite.
    if (!std::isfinite(x))
        return 1000;
    int n = 0;
    while (_roundoff(x, 1.0) != 0) {
        x /= 10;
        ++n;
    }
    return n == 0 ? 1 : n;
}

/// Decimals that fit beside the whole part; the minus sign takes one place.
/// A whole part that fills the display exactly leaves no decimal; below 0
/// the whole part does not fit.
int decimales_que_caben(double x)
{
    const int ocupados = digitos_enteros(x) + (x < 0 ? 1 : 0);
    // For -1234.5 the whole part and sign take 5 places and the point one, which leaves 10 of the
    // 16.
    const int libres = static_cast<int>(longitud_display) - 1 - ocupados;
    return libres == -1 ? 0 : libres;
}

std::string imprime(double valor, int decimales)
{
    if (!std::isfinite(valor))
        return std::isnan(valor) ? "nan" : (valor < 0 ? "-inf" : "inf");
    char texto[400];
    const auto resultado = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed, decimales);
    std::string escrito(texto, resultado.ptr);
    // 31 is above the display's 16, so a text cut here still counts as too long in desborda.
    if (escrito.size() > longitud_impresion)
        escrito.resize(longitud_impresion);
    return escrito;
}

/// The display text before it is cut to the display's length; a result is
/// written without the decimals typed.
std::string texto_completo(bool con_decimales_tecleados = true)
{
    if (con_decimales_tecleados && estado.pospunto > 0)
        return imprime(estado.valor, estado.pospunto);
    const int p = decimales_que_caben(estado.valor);
    std::string texto = imprime(estado.valor, p >= 0 ? p : decimales_por_defecto);
    // Without a point the zeros belong to the number: 100 must not become 1.
    if (texto.find('.') != std::string::npos) {
        while (texto.back() == '0')
            texto.pop_back();
        if (texto.back() == '.' && estado.punto != CIERTO)
            texto.pop_back();
    }
    return texto;
}

bool desborda(const std::string& texto)
{
    // Length alone is not enough, as "inf" would fit.
    return texto.size() > longitud_display || !std::isfinite(estado.valor);
}

void calcula(char op)
{
    REQUIRE_TEXT_OR(esoper(op) == CIERTO, "esoper(op)", );
    switch (op) {
    case 'S': estado.valor = -estado.valor; break;
    case '+': estado.valor = estado.valor + estado.operando; break;
    // The order matters: for 7 - 2, operando is 7 and valor is 2.
    case '-': estado.valor = estado.operando - estado.valor; break;
    case '*': estado.valor = estado.valor * estado.operando; break;
    case '/':
        if (estado.valor == 0) {
            estado.valor = 0;
            estado.error = CIERTO;
        } else {
            estado.valor = estado.operando / estado.valor;
        }
        break;
    // A pending '=' has nothing to compute and leaves valor as it was typed.
    default: return;
    }
    // Rounds to what the display can show, so the next operation starts from the number seen: 1 /
    // 3 becomes 0.33333333333333.
    const int p = decimales_que_caben(estado.valor);
    if (p >= 0)
        estado.valor = _roundoff(estado.valor, std::pow(10.0, -p));
    // A result starts afresh: the decimals typed for the operand no longer
    // say how it is written.
    if (op != calc_tecla::cambio_signo) {
        estado.punto = FALSO;
        estado.pospunto = 0;
    }
    if (desborda(texto_completo(false)))
        estado.error = CIERTO;
}

void entra_digito(int d)
{
    if (!en_entrada(estado.ultima_tecla)) {
        // In these two cases operando may already hold the left side: in 5 + 3, clear entry, 4, it
        // must stay 5 for the sum to be 9.
        if (estado.ultima_tecla != calc_tecla::memoria_recupera && estado.ultima_tecla != calc_tecla::borra_entrada)
            estado.operando = estado.valor;
        estado.valor = 0;
        estado.punto = FALSO;
        estado.pospunto = 0;
    }
    // Digits move a negative value away from zero: -12 followed by 3 gives -120 - 3 = -123.
    const double con_signo = parmgezero(estado.valor) == CIERTO ? d : -d;
    if (estado.punto == CIERTO) {
        estado.pospunto += 1;
        estado.valor += con_signo * std::pow(10.0, -estado.pospunto);
    } else {
        REQUIRE_TEXT_OR(estado.pospunto == 0, "pospunto == 0", );
        estado.valor = estado.valor * 10 + con_signo;
    }
    // The sign waits through leading zeros, as zero cannot carry it: in -0.05 it is applied when
    // the 5 arrives.
    if (estado.signo == -1 && parmnotzero(estado.valor) == CIERTO) {
        estado.valor = -estado.valor;
        estado.signo = 1;
    }
}

void entra_punto()
{
    // A point that opens a number stands for "0.".
    if (!en_entrada(estado.ultima_tecla))
        entra_digito(0);
    estado.punto = CIERTO;
}

void aplica_operador(char k)
{
    // An operator right after another replaces it without computing: 5 + * 3 = gives 15.
    if (esoper(estado.ultima_tecla) != CIERTO)
        calcula(estado.operador);
    estado.operador = k;
}

void cambia_signo()
{
    const char pendiente = estado.operador;
    estado.operador = calc_tecla::cambio_signo;
    calcula(calc_tecla::cambio_signo);
    estado.operador = pendiente;
}

void borra_entrada()
{
    // operando and operador are kept, so in 5 + 3 just the 3 is cleared.
    if (en_entrada(estado.ultima_tecla) || estado.ultima_tecla == calc_tecla::memoria_recupera) {
        estado.valor = 0;
        estado.punto = FALSO;
        estado.pospunto = 0;
    }
    estado.error = FALSO;
}

void borra_todo()
{
    estado.operando = 0;
    estado.operador = calc_tecla::igual;
    estado.valor = 0;
    estado.punto = FALSO;
    estado.pospunto = 0;
    estado.error = FALSO;
}

void retrocede()
{
    // Works on the text shown: 1.25 becomes 1.2, then "1." with punto still set, and a third press
    // removes the point.
    std::string texto = texto_completo();
    if (texto.size() > longitud_display)
        texto.resize(longitud_display);
    if (texto.size() >= 2) {
        texto.pop_back();
        double leido = 0;
        const auto resultado = std::from_chars(texto.data(), texto.data() + texto.size(), leido);
        if (resultado.ec == std::errc{})
            estado.valor = leido;
    } else {
        estado.valor = 0;
    }
    if (estado.pospunto == 0)
        estado.punto = FALSO;
    else
        estado.pospunto -= 1;
}

bool entrada_llena()
{
    // A digit that starts a new number is accepted however long the last one was. Stopping at 15
    // leaves a place for the minus of a later sign change.
    return en_entrada(estado.ultima_tecla) && texto_completo().size() >= digitos_display;
}

void despacha(char k)
{
    if (estado.error != CIERTO) {
        if (vk::is_digit(k)) {
            if (!entrada_llena())
                entra_digito(k - '0');
        } else if (k == calc_tecla::punto) {
            entra_punto();
        } else if (std::strchr("+-*/=", k) != nullptr && k != 0) {
            aplica_operador(k);
        } else if (k == calc_tecla::cambio_signo) {
            cambia_signo();
        } else if (k == calc_tecla::intro) {
            aplica_operador(calc_tecla::igual);
        } else if (k == calc_tecla::memoria_mas) {
            aplica_operador(calc_tecla::igual);
            estado.memoria += estado.valor;
        } else if (k == calc_tecla::memoria_menos) {
            aplica_operador(calc_tecla::igual);
            estado.memoria -= estado.valor;
        } else if (k == calc_tecla::memoria_recupera) {
            // Entering a 0 first runs the start of a new number, which saves the left operand
            // before valor is replaced.
            entra_digito(0);
            estado.valor = estado.memoria;
            estado.punto = FALSO;
            estado.pospunto = 0;
        } else if (k == calc_tecla::memoria_borra) {
            estado.memoria = 0;
        }
    }
    // Outside the error test, so that an error can be cleared from the keyboard.
    if (k == calc_tecla::borra_entrada)
        borra_entrada();
    else if (k == calc_tecla::borra_todo)
        borra_todo();
}

} // namespace

qzbool vk::edit::esoper(char tecla)
{
    // strchr also finds the closing zero of the string, so a 0 key is excluded first.
    return tecla != 0 && std::strchr(operadores, tecla) != nullptr ? CIERTO : FALSO;
}

void vk::edit::calc_inicializa()
{
    borra_todo();
    estado.signo = 1;
    estado.ultima_tecla = 0;
}

// Replaces valor alone. Call calc_inicializa first, or decimals left in pospunto still shape how
// the new value is written.
void vk::edit::calc_pon_valor(double valor)
{
    estado.valor = valor;
}

void vk::edit::calc_pulsa_tecla(char tecla)
{
    // Directly after an operator, or as first key, minus is a sign. It leaves the pending operator
    // alone: 5 * - 3 = gives -15.
    if (tecla == '-' && (esoper(estado.ultima_tecla) == CIERTO || estado.ultima_tecla == 0)) {
        estado.signo = -1;
        return;
    }
    if (tecla == calc_tecla::retroceso && estado.error != CIERTO) {
        retrocede();
        return;
    }
    despacha(tecla);
    // A sign change is not recorded, so the entry goes on: 1.5, sign change, 2 gives -1.52.
    if (tecla != 0 && tecla != calc_tecla::cambio_signo)
        estado.ultima_tecla = tecla;
    estado.entrada_en_curso = tecla == calc_tecla::intro || tecla == calc_tecla::igual ? FALSO : CIERTO;
}

qzbool vk::edit::calc_es_tecla(char tecla)
{
    if (vk::is_digit(tecla) || esoper(tecla) == CIERTO)
        return CIERTO;
    return tecla != 0 && std::strchr("\x08\x0d<>ACMR", tecla) != nullptr ? CIERTO : FALSO;
}

uint16_t vk::edit::calc_hay_entrada_en_curso()
{
    return estado.entrada_en_curso;
}

double vk::edit::calc_dame_valor()
{
    return estado.valor;
}

void vk::edit::calc_dame_display(char** operador, char** display)
{
    std::string texto = texto_completo();
    if (desborda(texto)) {
        if (texto.size() > longitud_display)
            texto.resize(longitud_display);
        // Reading the display can thus set the error that makes despacha ignore further entry
        // until it is cleared.
        estado.error = CIERTO;
    }
    if (display != nullptr)
        *display = cad_copia_cadena(texto.c_str());
    if (operador != nullptr) {
        char indicador[2] = {estado.operador == calc_tecla::igual ? sin_operador : estado.operador, 0};
        if (estado.error == CIERTO)
            indicador[0] = indicador_error;
        *operador = cad_copia_cadena(indicador);
    }
}
