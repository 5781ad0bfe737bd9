#!/usr/bin/env python3
"""Drives the real program through the desktop's accessibility bridge alone, as a screen reader or
a switch user does: actions, typed keys and text set through the editable-text interface, never the
pointer. A second client reads the whole tree over and over all the while, so that every change of
page is read while it happens. One road a run:

    bridge_test.py --program build/pelmora ROAD DEVICE

ROAD is registration, calculator, eat, kvs, alerts or actions-only; DEVICE is phone, tablet or
WxH@DPI. Exit 0 when the road passes, 1 otherwise."""

import argparse
import email
import email.policy
import os
import subprocess
import sys
import time
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # nothing written into the source tree

from desktop_session import DesktopSession, RegistrationServer, SessionError  # noqa: E402

WAIT = 30  # seconds any one state may take to come, on a loaded machine


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Road:
    """One program on one private desktop, with the helpers the roads use."""

    def __init__(self, session, device):
        self.session = session
        self.device = device
        import atspi_tree

        self.t = atspi_tree
        self.pyatspi = atspi_tree.pyatspi
        self.app = None
        self.reader = None

    # -- the program and the reader -----------------------------------------------------------

    def start(self, registered=True, extra_args=()):
        process = self.session.start_program(self.device, registered, extra_args)
        self.app = self.t.application(process.pid, WAIT)
        env = dict(self.session.env, PYTHONPATH=HERE, PYTHONDONTWRITEBYTECODE="1")
        self.reader = subprocess.Popen([sys.executable, os.path.join(HERE, "tree_reader.py"), str(process.pid)],
                                       env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        check(self.reader.stdout.readline().strip() == "reading", "the tree reader did not start")

    def check_alive(self, where):
        code = self.session.app.poll()
        check(code is None, "the program ended (exit %s) %s\n%s" % (code, where, self.session.program_log()[-4000:]))

    def stop_reader(self):
        """Ends the reading and returns how many whole rounds of the tree it read."""
        if not self.reader:
            return 0
        reader, self.reader = self.reader, None
        try:
            out, _ = reader.communicate(timeout=WAIT)  # its input closes: it ends after this round
        except subprocess.TimeoutExpired:
            reader.kill()
            out, _ = reader.communicate()
        for line in out.splitlines():
            if line.startswith("rounds "):
                return int(line.split()[1])
        return 0

    # -- finding and waiting ------------------------------------------------------------------

    def wait(self, what, predicate, timeout=WAIT):
        deadline = time.monotonic() + timeout
        while True:
            self.check_alive("while waiting for " + what)
            try:
                value = predicate()
            except Exception:  # a node that went away while it was read
                value = None
            if value:
                return value
            if time.monotonic() > deadline:
                raise Failure("timed out waiting for %s\n%s" % (what, self.dump_windows()))
            time.sleep(0.02)

    def find(self, name, role=None, root=None, enabled=True):
        def match(node):
            if enabled and not node.getState().contains(self.pyatspi.STATE_ENABLED):
                return False
            return True

        found = self.t.find_all(root or self.app, name=name, role=role, predicate=match)
        return found[0] if found else None

    def node(self, name, role=None, root=None):
        return self.wait("%s %r" % (role or "node", name), lambda: self.find(name, role, root))

    def windows(self):
        return [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]

    def main_window(self):
        return next(w for w in self.windows() if self.t.role_name(w) != "alert")

    def dump_windows(self):
        try:
            return self.t.dump(self.app)
        except Exception as error:
            return "(tree unreadable: %s)" % error

    def state(self, node, state):
        return node.getState().contains(state)

    # -- acting -------------------------------------------------------------------------------

    def press(self, name, role="push button"):
        self.t.do_action(self.node(name, role), "Press")

    def focus(self, node):
        self.t.do_action(node, "SetFocus")
        self.wait("the focus on %r" % self.t.name_of(node), lambda: self.state(node, self.pyatspi.STATE_FOCUSED))

    def key_on(self, node, key):
        """Moves the focus to `node` and presses `key` there."""
        self.focus(node)
        self.t.key(key)

    def type_into(self, name, text):
        """Focuses the field and types the text on the keyboard."""
        field = self.node(name, "text")
        self.focus(field)
        self.t.type_text(text)
        self.wait("%r typed into %r" % (text, name), lambda: self.t.text_of(field) == text)
        return field

    def set_text(self, name, text):
        """Sets the field's text through the editable-text interface, as voice control does."""
        field = self.node(name, "text")
        self.t.set_text(field, text)
        self.wait("%r set in %r" % (text, name), lambda: self.t.text_of(field) == text)
        return field

    def pick(self, combo, item):
        """Opens the picker with its action and chooses the item with the item's action."""
        self.t.do_action(self.node(combo, "combo box"), "Press")
        row = self.node(item, "list item")
        self.t.do_action(row, "Press")
        self.wait("the picker %r to close" % combo, lambda: not self.t.is_showing(row) or not self.find(item, "list item"))

    def answer_by_keys(self, radio):
        """Space on a focused answer, as a keyboard user chooses it."""
        self.key_on(radio, "space")
        self.wait("%r checked" % self.t.name_of(radio), lambda: self.state(radio, self.pyatspi.STATE_CHECKED))

    def answer_by_toggle(self, radio):
        self.t.do_action(radio, "Toggle")
        self.wait("%r checked" % self.t.name_of(radio), lambda: self.state(radio, self.pyatspi.STATE_CHECKED))

    # -- alerts -------------------------------------------------------------------------------

    def alert(self):
        """The alert once it is up: the bus hears of it before the window manager has placed it and
        handed it the keys, and until then its place and the keys pressed are not yet its own."""
        def up():
            return next((w for w in self.windows() if self.t.role_name(w) == "alert" and
                         self.state(w, self.pyatspi.STATE_ACTIVE)), None)

        return self.wait("an active alert", up)

    def alert_text(self, window):
        labels = [n for n in self.t.walk(window) if self.t.role_name(n) == "label" and self.t.name_of(n)]
        return labels

    def dismiss_alert(self, expected_message=None):
        """Checks that the alert's message is shown whole inside the alert and the alert inside the
        program's window, then closes it with Return."""
        window = self.alert()
        labels = self.wait("the alert's message", lambda: self.alert_text(window))
        message = labels[-1]
        text = self.t.name_of(message)
        if expected_message is not None:
            check(" ".join(text.split()) == " ".join(expected_message.split()),
                  "alert says %r, not %r" % (text, expected_message))
        # On a busy desktop the window manager may place the alert after the program did, and the
        # program then brings it back over its window: the place that counts is the one it keeps.
        try:
            self.wait("the alert over the program's window", lambda: self.over_main(window))
        except Failure as failure:
            raise Failure("%s\nwindow %s, alert %s" % (failure, tuple(self.t.extents(self.main_window())),
                                                      tuple(self.t.extents(window))))
        self.check_fits(window, message)
        self.t.key("Return")
        self.wait("the alert to close", lambda: all(self.t.role_name(w) != "alert" for w in self.windows()))
        return text

    def over_main(self, window):
        main = self.t.extents(self.main_window())
        box = self.t.extents(window)
        return main.x <= box.x and box.x + box.width <= main.x + main.width

    def check_fits(self, window, message):
        main = self.t.extents(self.main_window())
        box = self.t.extents(window)
        label = self.t.extents(message)
        what = "%r: window %s, alert %s, text %s" % (self.t.name_of(message)[:40], tuple(main), tuple(box), tuple(label))
        check(main.x <= box.x and box.x + box.width <= main.x + main.width, "alert wider than its window " + what)
        check(box.x <= label.x and label.x + label.width <= box.x + box.width, "text wider than its alert " + what)
        check(box.y <= label.y and label.y + label.height <= box.y + box.height, "text taller than its alert " + what)
        # Every character is drawn inside the text's own box: a line cut at the edge would put its
        # last characters outside it, or give them no place at all.
        try:
            text = message.queryText()
        except NotImplementedError:
            raise Failure("the alert's text gives no places of its characters " + what)
        count = text.characterCount
        check(count > 0, "alert text not readable " + what)
        for offset in range(count):
            if text.getText(offset, offset + 1).strip() in ("", "\u200b"):
                continue
            x, y, w, h = text.getCharacterExtents(offset, self.pyatspi.DESKTOP_COORDS)
            inside = (w > 0 and label.x <= x and x + w <= label.x + label.width + 1 and
                      label.y <= y and y + h <= label.y + label.height + 1)
            check(inside, "character %d (%r) at %s outside the shown text %s" %
                  (offset, text.getText(offset, offset + 1), (x, y, w, h), what))

    # -- the outbox ---------------------------------------------------------------------------

    def wait_for_draft(self, before):
        drafts = self.wait("a mail draft in the outbox", lambda: [d for d in self.session.outbox() if d not in before])
        # The draft is handed to the first mail program in PATH, the session's stand-in.
        self.wait("the draft handed to the mail program",
                  lambda: self.session.mail_programs_started() == ["thunderbird"])
        with open(drafts[0], "rb") as f:
            message = email.message_from_bytes(f.read(), policy=email.policy.default)
        body = message.get_body(("html", "plain"))
        check(body is not None, "draft without a body")
        return str(message["Subject"]), body.get_content()


# -- the roads --------------------------------------------------------------------------------

def plain(html):
    import html as html_module
    import re

    return " ".join(html_module.unescape(re.sub(r"<[^>]+>", " ", html)).split())


def road_registration(road):
    server = RegistrationServer()
    try:
        road.start(registered=False, extra_args=["--registration-address", server.address])
        road.press("Entrar")
        road.press("Aceito as condições")
        road.type_into("Nome", "Ana Teixeira")
        road.type_into("E-mail", "ana@exemplo.com.br")
        road.type_into("Profissão", "Nutricionista")
        road.pick("Tipo de registro", "CRN")
        road.type_into("Número do registro", "4321")
        road.pick("Estado", "MG")
        road.key_on(road.node("Enviar cadastro", "push button"), "Return")
        road.node("Questionário KVS", "push button")
        marker = os.path.join(road.session.storage, "firstEntry")
        road.wait("the registration marker", lambda: os.path.exists(marker))
        check(len(server.targets) == 1, "registration requests: %r" % server.targets)
        sent = server.targets[0]
        for part in ("nome=Ana%20Teixeira", "email=ana%40exemplo.com.br", "profissao=Nutricionista",
                     "tiporegistro=CRN", "numeroregistro=4321", "uf=MG"):
            check(part in sent, "%s not in the registration %s" % (part, sent))
    finally:
        server.close()


def answer_all(road, choose, names):
    """Answers every question on the page with the answer named `names(group)` through `choose`."""
    radios = road.wait("the questions", lambda: [r for r in road.t.find_all(road.app, role="radio button")
                                                 if r.getState().contains(road.pyatspi.STATE_ENABLED)])
    by_group = {}
    for radio in radios:
        # The question is the nearest named node above the answer's row.
        group, own = radio.parent, road.t.name_of(radio)
        while group is not None and road.t.name_of(group) in ("", own):
            group = group.parent
        by_group.setdefault(road.t.name_of(group) if group else "", []).append(radio)
    answered = 0
    for group, options in by_group.items():
        if group in ("Sexo", ""):
            continue
        wanted = names(group, [road.t.name_of(o) for o in options])
        for option in options:
            if road.t.name_of(option) == wanted and not road.state(option, road.pyatspi.STATE_CHECKED):
                choose(option)
                answered += 1
    return answered


def road_eat(road, by_actions=False):
    road.start()
    road.press("Questionário EAT-10")
    if by_actions:
        road.set_text("Identificação do paciente", "Leito 7")
        road.answer_by_toggle(road.node("Feminino", "radio button"))
    else:
        road.type_into("Identificação do paciente", "Leito 7")
        road.answer_by_keys(road.node("Feminino", "radio button"))
    road.press("Iniciar questionário")
    road.node("Calcular o resultado", "push button")
    choose = road.answer_by_toggle if by_actions else road.answer_by_keys
    answered = answer_all(road, choose, lambda group, options: options[1])
    check(answered == 10, "EAT-10 answers given: %d" % answered)
    road.press("Calcular o resultado")
    road.node("Voltar ao menu principal", "push button")
    verdict = road.wait("the verdict", lambda: next((n for n in road.t.find_all(road.app, role="label")
                                                     if road.t.name_of(n).startswith("Resultado: ")), None))
    before = road.session.outbox()
    road.press("Enviar o resultado por e-mail")
    subject, body = road.wait_for_draft(before)
    text = plain(body)
    check("EAT" in subject, "subject %r" % subject)
    for expected in ("Leito 7", "Sexo: Feminino", "10"):
        check(expected in text, "%r not in the EAT-10 mail: %s" % (expected, text[:600]))
    check(road.t.name_of(verdict)[len("Resultado: "):] in text, "verdict not in the mail")


def road_kvs(road):
    road.start()
    road.press("Questionário KVS")
    road.type_into("Identificação do paciente", "Leito 9")
    road.press("Iniciar questionário")
    road.node("Calcular o resultado", "push button")
    # The lowest answer everywhere: the screening ends at or under 11 points and goes on.
    lowest = lambda group, options: options[0]  # noqa: E731
    check(answer_all(road, road.answer_by_keys, lowest) == 6, "six screening items expected")
    road.press("Calcular o resultado")
    message = road.dismiss_alert()
    check(message.startswith("Seu escore:"), "screening alert %r" % message)
    road.wait("the assessment items", lambda: len(road.t.find_all(road.app, role="radio button")) > 6 * 2 + 2)
    answered = answer_all(road, road.answer_by_keys, lowest)
    check(answered == 12, "assessment answers given: %d" % answered)
    road.press("Calcular o resultado")
    road.node("Voltar ao menu principal", "push button")
    before = road.session.outbox()
    road.press("Enviar o resultado por e-mail")
    subject, body = road.wait_for_draft(before)
    text = plain(body)
    check("KVS" in subject, "subject %r" % subject)
    check("Leito 9" in text, "patient not in the KVS mail: %s" % text[:400])


PRODUCT_PICKER = "Produto"


def road_calculator(road):
    road.start()
    road.press("Calculadora TNE")
    road.type_into("Identificação do paciente", "Leito 12")
    road.type_into("Altura em centímetros", "170")
    road.type_into("Peso em quilogramas", "70")
    road.press("Calcular IMC")
    check(road.dismiss_alert().startswith("Selecione o peso"), "weight choice alert expected")
    weight = road.node("Peso Ideal 64,5 kg", "list item")
    road.t.do_action(weight, "Press")
    road.wait("the ideal weight chosen", lambda: road.state(weight, road.pyatspi.STATE_SELECTED))
    road.pick("Calorias por quilograma", "25 kcal/kg")
    road.press("Calcular NET pela Fórmula de Bolso")
    road.key_on(road.node("Todos os produtos"), "space")
    road.pick(PRODUCT_PICKER, "Nutrivez Standard 1.0")
    road.press("Ver resultados")
    before = road.session.outbox()
    road.press("Enviar resultado por e-mail")
    subject, body = road.wait_for_draft(before)
    text = plain(body)
    check("Calculadora TNE" in subject, "subject %r" % subject)
    for expected in ("Leito 12", "IMC: 24.2", "Nutrivez Standard 1.0", "1613 kcal/dia"):
        check(expected in text, "%r not in the calculator's mail: %s" % (expected, text[:800]))


def road_alerts(road):
    """Long alerts wrap inside their window: a refusal of the registration form, the calculator's
    guidance for an IMC over 30 and its Harris-Benedict refusal, after which the menu is opened."""
    road.start(registered=False, extra_args=["--open", "FirstEntry"])
    road.type_into("Nome", "Ana Teixeira")
    road.pick("Estado", "MG")
    road.type_into("E-mail", "ana@")
    road.key_on(road.node("Enviar cadastro", "push button"), "Return")
    road.dismiss_alert("Não foi possível efetuar o cadastro no sistema, pois o e-mail não é válido.")
    road.press("Pular cadastro")
    road.press("Calculadora TNE")
    road.type_into("Altura em centímetros", "170")
    road.type_into("Peso em quilogramas", "120")
    road.press("Calcular IMC")
    road.dismiss_alert("Selecione o peso a ser usado no cálculo (atual ou ideal).")
    weight = road.node("Peso Atual 120,0 kg", "list item")
    road.t.do_action(weight, "Press")
    road.wait("the current weight chosen", lambda: road.state(weight, road.pyatspi.STATE_SELECTED))
    road.pick("Calorias por quilograma", "25 kcal/kg")
    road.press("Calcular NET pela Fórmula de Bolso")
    road.dismiss_alert("Para cálculo da NET para o paciente com IMC > 30, usando peso atual, a recomendação "
                       "ASPEN é utilizar 11-14 kcal/kg. Para o paciente com IMC > 30, usando peso ideal, a "
                       "recomendação ASPEN é utilizar 22-25 kcal/kg.")
    # Harris-Benedict refuses the current weight of such a patient; the menu is then opened at
    # once, while the reader reads the calculator going away.
    road.key_on(road.node("Harris Benedict"), "space")
    road.press("Calcular NET por Harris Benedict")
    road.dismiss_alert("Para cálculo da NET para o paciente com IMC < 18,5 ou  IMC > 30, recomenda-se "
                       "utilizar o peso ideal.")
    road.press("Menu principal")
    road.node("Questionário KVS", "push button")


def choose_by_action(road, name):
    """Chooses a choice or a tab through the action a switch user has for it."""
    node = road.node(name)
    names = road.t.action_names(node)
    road.t.do_action(node, "Toggle" if "Toggle" in names else "Press")
    road.wait("%r chosen" % name, lambda: road.state(node, road.pyatspi.STATE_CHECKED) or
              road.state(node, road.pyatspi.STATE_SELECTED))


def road_actions_only(road):
    """Answers given only through Toggle and the editable-text interface count as taps and typing:
    an EAT-10 to its mail, then the calculator to its mail."""
    road_eat(road, by_actions=True)
    road.press("Voltar ao menu principal")
    road.press("Calculadora TNE")
    road.set_text("Identificação do paciente", "Leito 3")
    choose_by_action(road, "Feminino")
    road.set_text("Altura em centímetros", "160")
    road.set_text("Peso em quilogramas", "60")
    road.press("Calcular IMC")
    road.dismiss_alert("Selecione o peso a ser usado no cálculo (atual ou ideal).")
    ideal = road.wait("the ideal weight row", lambda: next(
        (n for n in road.t.find_all(road.app, role="list item") if road.t.name_of(n).startswith("Peso Ideal")), None))
    road.t.do_action(ideal, "Toggle")
    road.wait("the ideal weight chosen", lambda: road.state(ideal, road.pyatspi.STATE_SELECTED))
    road.pick("Calorias por quilograma", "25 kcal/kg")
    road.press("Calcular NET pela Fórmula de Bolso")
    choose_by_action(road, "Todos os produtos")
    road.pick(PRODUCT_PICKER, "Nutrivez Standard 1.0")
    road.press("Ver resultados")
    before = road.session.outbox()
    road.press("Enviar resultado por e-mail")
    subject, body = road.wait_for_draft(before)
    text = plain(body)
    for expected in ("Leito 3", "Sexo: Feminino", "Nutrivez Standard 1.0"):
        check(expected in text, "%r not in the calculator's mail: %s" % (expected, text[:800]))


ROADS = {
    "alerts": road_alerts,
    "actions-only": road_actions_only,
    "registration": road_registration,
    "calculator": road_calculator,
    "eat": road_eat,
    "kvs": road_kvs,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("road", choices=sorted(ROADS))
    parser.add_argument("device")
    parser.add_argument("--repeat", type=int, default=1,
                        help="drive the road this many times, each with a new program, on one desktop")
    args = parser.parse_args()
    started = time.monotonic()
    with DesktopSession(os.path.abspath(args.program)) as session:
        os.environ.update(session.env)  # before the bridge's library reads it
        road = Road(session, args.device)
        try:
            rounds = 0
            for _ in range(args.repeat):
                ROADS[args.road](road)
                road.check_alive("at the end of the road")
                read = road.stop_reader()
                road.check_alive("after the last reading of the tree")
                check(read > 0, "the tree was never read whole")
                rounds += read
            print("%s on %s: passed %d time(s), %d reading rounds, %.1f s" %
                  (args.road, args.device, args.repeat, rounds, time.monotonic() - started))
            return 0
        except (Failure, SessionError):
            traceback.print_exc()
            print(session.program_log()[-4000:])
            return 1
        finally:
            road.stop_reader()


if __name__ == "__main__":
    sys.exit(main())
