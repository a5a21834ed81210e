#include "random_play.h"
#include "../quiet_platform.h"
#include "windows/views.h"

#include "core/save_file.h"
#include "events/wired_game.h"
#include "field/map_generation.h"
#include "title/startup.h"
#include "trade/trade_codes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <deque>
#include <memory>
#include <random>
#include <stdexcept>

namespace {
// The program would end here: the quit menu (code 0) or an error box (code 1).
struct Ended : std::runtime_error {
    int code;
    explicit Ended(int c) : std::runtime_error("ended"), code(c) {}
};

// The direction (1..4) of the first step on a shortest walk from the hero into a shop
// (a bump that opens it), over cells that do not block; 0 when no shop can be reached.
int Toward_shop(const GameState& s)
{
    Array2<int, kMapSize, kMapSize> first{};  // the first step of the walk that reached a cell, 0 for none yet
    std::deque<MapCell> queue{{kMapCentre, kMapCentre}};
    while (!queue.empty()) {
        const MapCell at = queue.front();
        queue.pop_front();
        for (int d = 1; d <= 4; ++d) {
            const MapCell step = Direction_step(d);
            const MapCell next{at.row + step.row, at.column + step.column};
            if (next.row < 1 || next.row > kMapSize || next.column < 1 || next.column > kMapSize) continue;
            const int way = at == MapCell{kMapCentre, kMapCentre} ? d : first(at.row, at.column);
            if (s.Map_tile(next.row, next.column) == Terrain::shop) return way;
            if (first(next.row, next.column) != 0 || Map_is_blocking(s.Map_tile(next.row, next.column))) continue;
            if (next == MapCell{kMapCentre, kMapCentre}) continue;
            first(next.row, next.column) = way;
            queue.push_back(next);
        }
    }
    return 0;
}

// The field key that takes the hero facing `facing` one move along a walk that starts toward `direction`.
int Key_toward(int facing, int direction)
{
    if (direction == facing) return Key::e;
    return direction == facing % 4 + 1 ? Key::f : Key::s;
}

// A state that breaks a bound of the game.
struct Broken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Player;

// The platform of one game: boxes and texts answered by the random player.
class RandomPlatform : public QuietPlatform {
public:
    RandomPlatform(std::mt19937_64& rng, Player& player) : rng_(rng), player_(player) {}
    Answer message_box(const QString& text, const QString& title, Buttons buttons) override;
    int choice_box(const QString&, const QString&, const QStringList& answers, int) override
    {
        return std::uniform_int_distribution<int>(0, int(answers.size()) - 1)(rng_);
    }
    std::optional<QString> input_or_cancel(const QString& prompt, const QString& title) override;
    [[noreturn]] void end(int code) override { throw Ended(code); }
    double random() override { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }

private:
    std::mt19937_64& rng_;
    Player& player_;
};

// One game in its own folder, and what it last showed that the other may type.
class Player {
public:
    Player(std::mt19937_64& rng, QStringList& log, const QString& name) : rng_(rng), log_(log), name_(name)
    {
        QFile::copy(QStringLiteral(ASSETS_DIR "/data.dat"), folder_.filePath(QStringLiteral("data.dat")));
        QFile::setPermissions(folder_.filePath(QStringLiteral("data.dat")), QFile::ReadOwner | QFile::WriteOwner);
        start();
    }

    Player* other = nullptr;
    QString last_password1, last_password2;

    // Starts the program afresh in this folder, as the player does after it ended.
    void start()
    {
        enter();
        game_.reset();
        platform_ = std::make_unique<RandomPlatform>(rng_, *this);
        game_ = std::make_unique<WiredGame>(*platform_);
        // One of the two players keeps the map open: it follows every step and turn, and draws nothing at random.
        game_->map.visible = name_ == QStringLiteral("A");
        Form_title_Load(*game_);
        Title_show(*game_);
    }

    void enter() const { QDir::setCurrent(folder_.path()); }
    Game& game() { return *game_; }
    std::mt19937_64& rng() { return rng_; }
    void note(const QString& what) { log_ << name_ + QStringLiteral(": ") + what; }

    // One event on the window shown now.
    void event(PlayReport& report)
    {
        enter();
        const GameState& s = game_->s;
        const bool was_shop = game_->shop.visible, was_battle = s.Player_status(PS::battle_lock) == 1;
        const int serial = s.Player_status(PS::trade_serial), money = s.Player_status(PS::money);
        const QString before_pw2 = last_password2;
        try {
            act();
            remember_passwords();
            check();
            report.shop_visits += !was_shop && game_->shop.visible;
            // In the shop, money goes only to buy and comes only from a sale.
            const bool shopping = was_shop && game_->shop.visible;
            report.buys += shopping && s.Player_status(PS::money) < money;
            report.sales += shopping && s.Player_status(PS::money) > money;
            report.talks += std::exchange(talked_, false);
            report.battles += !was_battle && s.Player_status(PS::battle_lock) == 1;
            report.receipts += s.Player_status(PS::trade_serial) != serial && received_;
            report.gifts += last_password2 != before_pw2;
            received_ = false;
        } catch (const Ended& e) {
            if (e.code != 0) throw Broken("the program ended with an error: " + log_.last().toStdString());
            note(QStringLiteral("quit"));
            ++report.quits;
            start();
        }
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    FormModel& shown()
    {
        Game& g = *game_;
        for (FormModel* f : std::initializer_list<FormModel*>{&g.title, &g.main, &g.shop, &g.status})
            if (f->visible) return *f;
        return g.title;
    }

    void act()
    {
        Game& g = *game_;
        FormModel& form = shown();
        // Now and then the window system asks to close the window; the answer is drawn. Rarely:
        // a game that data.dat holds as it stands ends at once, and long games are the point.
        if (pick(300) == 0) {
            note(QStringLiteral("close request on %1").arg(form.window->name));
            form.on_close();
            return;
        }
        // The field's keys: a step most of the time, so the hero gets somewhere; where a shop
        // can be reached, seven in eight go toward it, so that he shops about as often as he fights.
        if (&form == &g.main && pick(3) == 0) {
            static const int keys[] = {Key::e, Key::e, Key::up, Key::s, Key::f, Key::left, Key::right, Key::enter};
            const int shop = g.s.Player_status(PS::battle_lock) == 1 ? 0 : Toward_shop(g.s);
            const int key =
                shop != 0 && pick(8) != 0 ? Key_toward(g.s.Player_status(PS::direction), shop) : keys[pick(8)];
            note(QStringLiteral("key %1 on %2").arg(key).arg(form.window->name));
            form.on_key(key);
            return;
        }
        // The controls of a trade, and the shop's buying and selling, come up more often, so
        // that whole trades happen and a visit to the shop buys and sells before it ends.
        static const QStringList trade{"Option_item(2)", "Option_item(3)", "Command_morau", "Command_kettei",
                                       "Command_status", "Command_kau",    "Command_uru"};
        std::vector<Control*> live;
        for (Control* c : form.controls) {
            const bool acts = c->on_click || c->on_key;
            if (!acts || !c->visible || !c->enabled) continue;
            for (int w = trade.contains(QString::fromUtf8(c->layout->name)) ? 4 : 1; w > 0; --w) live.push_back(c);
        }
        if (live.empty()) return;
        Control& c = *live[pick(static_cast<int>(live.size()))];
        const QString name = QString::fromUtf8(c.layout->name);
        switch (c.layout->kind) {
        case Kind::ListBox: {
            auto& list = static_cast<ListBox&>(c);
            if (list.entries.isEmpty() || pick(3) == 0) {
                note(QStringLiteral("Enter in ") + name);
                if (list.on_key) list.on_key(Key::enter);
            } else {
                const int row = pick(static_cast<int>(list.entries.size()));
                note(QStringLiteral("row %1 of ").arg(row) + name);
                list.set_selected(row);
            }
            return;
        }
        case Kind::OptionButton:
            if (pick(2) == 0) {
                note(QStringLiteral("Enter on ") + name);
                c.on_key(Key::enter);
            } else {
                note(QStringLiteral("choose ") + name);
                Option_select(form, static_cast<OptionButton&>(c));
            }
            return;
        case Kind::TextBox:
            c.caption = text(QStringLiteral("talk"));
            note(QStringLiteral("type 「%1」 and Enter in ").arg(c.caption) + name);
            talked_ = &form == &g.shop;
            if (c.on_key) c.on_key(Key::enter);
            return;
        default:
            // Quitting ends a game now and then, not all the time.
            if (name == QStringLiteral("gq") && pick(20) != 0) return;
            note(QStringLiteral("click ") + name);
            c.on_click();
            return;
        }
    }

    // The passwords a game shows, for the other player to type.
    void remember_passwords()
    {
        const QString shown = game_->status.Text_setumei.caption;
        const qsizetype open = shown.indexOf(QChar(u'「')), close = shown.indexOf(QChar(u'」'));
        if (open < 0 || close < open) return;
        const QString password = shown.mid(open + 1, close - open - 1);
        if (shown.startsWith(QStringLiteral("パスワード1"))) last_password1 = password;
        if (shown.startsWith(QStringLiteral("パスワード2"))) last_password2 = password;
    }

    // Every bound of the game holds, and the state reads back from its save.
    void check()
    {
        const GameState& s = game_->s;
        if (s.Item_mode > IM::screwdriver_target || s.Shop_mode > ShopMode::talk)
            throw Broken("a mode out of its range");
        for (const FormModel* f : std::initializer_list<const FormModel*>{&game_->main, &game_->shop, &game_->status})
            for (const Control* c : f->controls)
                if (c->layout->kind == Kind::ListBox) {
                    const auto* list = static_cast<const ListBox*>(c);
                    if (list->selected < -1 || list->selected >= list->entries.size())
                        throw Broken("a list's selection outside its rows");
                }
        if (!s.Data_exists && s.Player_name.isEmpty()) return;  // no game started yet
        // The battle lock is never saved (a save happens only outside battle).
        auto copy = std::make_unique<GameState>(s);
        copy->Player_status(PS::battle_lock) = 0;
        copy->Data_exists = true;
        const QByteArray bytes = Save_encode(*copy);
        auto back = std::make_unique<GameState>();
        if (auto e = Save_decode(bytes, *back)) throw Broken("the state does not read back: " + e->toStdString());
        if (Save_encode(*back) != bytes) throw Broken("the state reads back changed");
    }

public:
    // A typed text: what the prompt asks for, or anything else now and then.
    QString text(const QString& prompt)
    {
        const Player& o = *other;
        const int r = pick(10);
        if (prompt.contains(QStringLiteral("ID")) && r < 6) return QString::number(o.game_->s.Player_status(PS::id));
        if (prompt.contains(QStringLiteral("パスワード1")) && r < 7) return o.last_password1;
        if (prompt.contains(QStringLiteral("パスワード2")) && r < 7) return o.last_password2;
        if ((prompt.contains(QStringLiteral("個")) || prompt.contains(QStringLiteral("スピード"))) && r < 7)
            return QString::number(pick(10));
        static const char* const any[] = {
            "",
            "勇者",
            "花子",
            "0",
            "1",
            "5",
            "9",
            "12",
            "a",
            "３",
            "¥100",
            "say \"hi\"",
            "〜ね〜",
            "こんにちは",
            "hello",
            "山川花鳥魚犬猫馬牛虫空雨風",
            "カイハツヨウ1",
            "カイハツヨウ2",
            "カイハツヨウ3",
            "3139062",
            "0123456",
            "とても長い名前をつけてみたいのです",
            "二十四文字の言葉をここに書いてみますと長くなりますね",
        };
        return QString::fromUtf8(any[pick(static_cast<int>(std::size(any)))]);
    }

    void answered(const QString& text, Answer a)
    {
        received_ = received_ || (text.contains(QStringLiteral("受け取りますか？")) && a == Answer::Yes);
    }

private:
    bool received_ = false;  // a gift was accepted in this event
    bool talked_ = false;    // something was said to the clerk in this event
    std::mt19937_64& rng_;
    QStringList& log_;
    QString name_;
    QTemporaryDir folder_;
    std::unique_ptr<RandomPlatform> platform_;
    std::unique_ptr<WiredGame> game_;
};

Answer RandomPlatform::message_box(const QString& text, const QString& title, Buttons buttons)
{
    if (buttons == Buttons::Ok) {
        player_.note(QStringLiteral("box %1: %2").arg(title, text));
        return Answer::Ok;
    }
    const Answer a = std::uniform_int_distribution<int>(0, 3)(rng_) == 0 ? Answer::No : Answer::Yes;
    player_.note(QStringLiteral("box %1: %2 → %3")
                     .arg(title, text, a == Answer::Yes ? QStringLiteral("はい") : QStringLiteral("いいえ")));
    player_.answered(text, a);
    return a;
}

std::optional<QString> RandomPlatform::input_or_cancel(const QString& prompt, const QString& title)
{
    const QString answer = player_.text(prompt);
    player_.note(QStringLiteral("input %1: %2 → 「%3」").arg(title, prompt, answer));
    return answer;
}
}

PlayReport Random_play(std::uint64_t seed, long events)
{
    const QString home = QDir::currentPath();
    std::mt19937_64 rng(seed);
    QStringList log;
    PlayReport report;
    {
        Player a(rng, log, QStringLiteral("A")), b(rng, log, QStringLiteral("B"));
        a.other = &b;
        b.other = &a;
        try {
            for (; report.events < events; ++report.events) {
                if (log.size() > 200) log.erase(log.begin(), log.end() - 100);
                (std::uniform_int_distribution<int>(0, 1)(rng) ? a : b).event(report);
            }
        } catch (const std::exception& e) {
            report.failure = QStringLiteral("seed %1, event %2: %3\nthe events before it:\n%4")
                                 .arg(seed)
                                 .arg(report.events)
                                 .arg(QString::fromStdString(e.what()), log.join(QLatin1Char('\n')));
        }
    }
    report.last_events = log.mid(std::max<qsizetype>(0, log.size() - 20)).join(QLatin1Char('\n'));
    QDir::setCurrent(home);
    return report;
}
