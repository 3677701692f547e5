#!/usr/bin/env python3
"""Writes assets/UI/TeamPlayerDetail.xml: the hero detail page of the team scene (base face, equipment
face with its four tabs, the three equipment trees with their panes, and the live demo). The team scene
takes it in with <Instance template="UI/TeamPlayerDetail"/>. Edit this script, not the document."""
import os

ROOT = "PlayerDetail"
KINDS = [("helms", "Helms", "lsHelmsGOS"), ("armor", "Armor", "lsArmorsGOS"), ("ornaments", "Ornaments", "lsOmamentsGOS")]
TREE_SIZE = 8
# Where the equipment face rests: off the right edge until the page opens, then over the left part of
# the team info, clear of the top bar's back button and the base face, inside a 640-high screen.
EQUIP_HIDDEN = "1200 0 0"
EQUIP_SHOWN = "-150 0 0"
SLIDE = "0.3"
ROWS = ["Level", "Hp", "Def", "ProCrit", "CritDamage", "ProResilience", "ProHit", "HpPercent", "ProDodge",
        "ProStab", "AtkPercent", "AtkFrequency", "ReduceDamage", "MoveSpeed", "AtkRange"]

out = []


def w(depth, text):
    out.append("  " * depth + text)


def ref(*parts):
    return "@" + "/".join((ROOT,) + parts)


def label(depth, name, pos="0 0 0", text="", size="200 40"):
    wd, ht = size.split()
    w(depth, f'<Object name="{name}" position="{pos}"><Label width="{wd}" height="{ht}" depth="3" text="{text}"/></Object>')


def stars(depth, name, pos):
    w(depth, f'<Object name="{name}" position="{pos}">')
    for i in range(5):
        w(depth + 1, f'<Object name="Star{i}" position="{i * 30} 0 0"><Sprite width="28" height="28" depth="3" spriteName="icon_star"/></Object>')
    w(depth, "</Object>")


def button(depth, name, pos, handler_path, handler, sprite="btn_classic04_145x60_b", text="", course=False):
    w(depth, f'<Object name="{name}" position="{pos}">')
    w(depth + 1, f'<Sprite width="145" height="60" depth="3" spriteName="{sprite}"/>')
    w(depth + 1, f'<ImageButton onClick="{ref(*handler_path)}:{handler}"/>')
    w(depth + 1, "<HitArea/>")
    if text:
        label(depth + 1, "Label", text=text, size="140 40")
    if course:
        # Where the team screen's tutorial puts its cursor on this button.
        w(depth + 1, '<Object name="CoureseTrans"/>')
    w(depth, "</Object>")


def price(depth, name, pos, sprite):
    w(depth, f'<Object name="{name}" position="{pos}" active="false">')
    w(depth + 1, f'<Object name="Sprite" position="-40 0 0"><Sprite width="32" height="32" depth="3" spriteName="{sprite}"/></Object>')
    label(depth + 1, "Label", "30 0 0", size="100 32")
    w(depth, "</Object>")


def base_face(d):
    b = ("Base",)
    p = lambda *x: ref(*b, *x)
    w(d, '<Object name="Base" position="300 0 0">')
    w(d + 1, f'<UtilUITeamPlayerDetailDataInfo m_iconSprite="{p("Icon")}" m_nameLabel="{p("Name")}" '
             f'm_healthLabel="{p("Health")}" m_damageLabel="{p("Damage")}" m_defenseLabel="{p("Defense")}" '
             f'm_critLabel="{p("Crit")}" m_speedLabel="{p("Speed")}" m_hitLabel="{p("Hit")}" '
             f'm_dodgeLabel="{p("Dodge")}" m_combatLabel="{p("Combat")}" m_tipsGO="{p("Tips")}" '
             f'm_tipsIconSprite="{p("Tips/Icon")}" m_tipsNameLabel="{p("Tips/Name")}" '
             f'm_tipsIntroLabel="{p("Tips/Intro")}" m_tipsSkillIconTexture="{p("Tips/SkillIcon")}" '
             f'm_tipsWeaponIconTexture="{p("Tips/WeaponIcon")}" m_pageStateBtn="{p("PageState")}"/>')
    # Above the roster's panel, whose row runs under this face's lower half: the EQUIP button must take
    # its touch however many heroes the row holds.
    w(d + 1, '<Panel depth="6"/>')
    w(d + 1, '<Object name="Icon" position="0 200 0"><Sprite width="120" height="120" depth="2"/></Object>')
    for i, n in enumerate(["Name", "Health", "Damage", "Defense", "Crit", "Speed", "Hit", "Dodge", "Combat"]):
        label(d + 1, n, f"0 {120 - 36 * i} 0")
    w(d + 1, '<Object name="Tips" position="0 -150 0" active="false">')
    w(d + 2, '<Sprite width="360" height="220" depth="4" spriteName="pic_decal_tips"/>')
    w(d + 2, '<Object name="Icon" position="-120 60 0"><Sprite width="80" height="80" depth="5"/></Object>')
    label(d + 2, "Name", "40 70 0")
    label(d + 2, "Intro", "40 10 0", size="240 80")
    w(d + 2, '<Object name="WeaponIcon" position="-60 -70 0"><Texture width="64" height="64" depth="5"/></Object>')
    w(d + 2, '<Object name="SkillIcon" position="60 -70 0"><Texture width="64" height="64" depth="5"/></Object>')
    w(d + 1, "</Object>")
    w(d + 1, '<Object name="PageState" position="0 -260 0">')
    w(d + 2, '<Sprite width="145" height="60" depth="3" spriteName="pic_decal041"/>')
    w(d + 2, f'<ImageButton onClick="{p()}:HandleEvent_PageStateBtnClicked"/>')
    w(d + 2, "<HitArea/>")
    # The top bar's back button closes the equipment face through this trigger (played forwards by the
    # screen, never by a click: the click goes through the page-state handler).
    w(d + 2, f'<PlayTween tweenTarget="{ref("Equip")}" tweenGroup="1" resetOnPlay="true" enabled="false"/>')
    label(d + 2, "Label", text="EQUIP", size="140 40")
    w(d + 2, '<Object name="Sprite"><Sprite width="40" height="40" depth="4" spriteName="pic_decal041"/></Object>')
    w(d + 2, '<Object name="CoureseTrans"/>')
    w(d + 2, '<Object name="Disable Click" active="false">')
    w(d + 3, f'<Button onClick="{p()}:HandleEvent_PageStateDisableBtnClicked"/>')
    w(d + 3, '<Widget width="145" height="60" depth="6" raycastTarget="true"/>')
    w(d + 2, "</Object>")
    w(d + 1, "</Object>")
    w(d, "</Object>")


def weapon_skill_panel(d):
    q = ("Equip", "Panels", "Panel0")
    p = lambda *x: ref(*q, *x)
    w(d, '<Object name="Panel0">')
    w(d + 1, '<Object name="Weapon" position="0 140 0">')
    label(d + 2, "Name", "0 80 0")
    w(d + 2, '<Object name="Icon" position="-200 40 0"><Texture width="96" height="96" depth="3"/></Object>')
    label(d + 2, "Combat", "0 50 0")
    stars(d + 2, "Stars", "-60 20 0")
    for i, (n, inc) in enumerate([("Level", "IncrementLevel"), ("Damage", "IncrementDamage"),
                                  ("Ammo", "IncrementAmmo"), ("RPM", "IncrementRPM")]):
        label(d + 2, n, f"0 {-10 - 30 * i} 0")
        label(d + 2, inc, f"150 {-10 - 30 * i} 0")
    price(d + 2, "Gold", "-100 -140 0", "icon_coin")
    price(d + 2, "Item", "50 -140 0", "icon_crystal")
    eq = ("Equip",)
    button(d + 2, "Upgrade", "-100 -190 0", eq, "HandleEvent_WSWeaponUpgradeBtnClicked", text="UPGRADE", course=True)
    button(d + 2, "Break", "60 -190 0", eq, "HandleEvent_WSWeaponBreakBtnClicked", text="BREAK")
    button(d + 2, "BreakFail", "60 -190 0", eq, "HandleEvent_WSWeaponBreakFailedBtnClicked", text="BREAK")
    w(d + 1, "</Object>")
    w(d + 1, '<Object name="Skill" position="0 -160 0">')
    label(d + 2, "Name", "0 60 0")
    w(d + 2, '<Object name="Icon" position="-200 20 0"><Texture width="96" height="96" depth="3"/></Object>')
    stars(d + 2, "Stars", "-60 30 0")
    label(d + 2, "Level", "0 0 0")
    label(d + 2, "Intro", "0 -40 0", size="360 60")
    price(d + 2, "Gold", "-100 -80 0", "icon_coin")
    price(d + 2, "Item", "50 -80 0", "icon_crystal")
    button(d + 2, "Upgrade", "-100 -120 0", eq, "HandleEvent_WSSkillUpgradeBtnClicked", text="UPGRADE", course=True)
    button(d + 2, "Break", "60 -120 0", eq, "HandleEvent_WSSkillBreakBtnClicked", text="BREAK")
    button(d + 2, "BreakFail", "60 -120 0", eq, "HandleEvent_WSSkillBreakFailBtnClicked", text="BREAK")
    w(d + 1, "</Object>")
    w(d, "</Object>")


def tree_panel(d, k, lower, upper):
    q = ("Equip", "Panels", f"Panel{k + 1}")
    w(d, f'<Object name="Panel{k + 1}" active="false">')
    # The tree: items in tree-position order, three lock tags on its lines.
    w(d + 1, '<Object name="Tree" position="-250 0 0">')
    for i in range(1, TREE_SIZE + 1):
        ip = q + ("Tree", f"Item{i}")
        r = lambda *x: ref(*ip, *x)
        w(d + 2, f'<Object name="Item{i}" position="{((i - 1) % 2) * 120} {200 - ((i - 1) // 2) * 110} 0">')
        w(d + 3, f'<UtilUITeamPlayerDetailItem m_toggle="{r()}" m_imageBtn="{r()}" m_backgroundSprite="{r()}" '
                 f'm_equipTagSprite="{r("Tag")}" m_iconTexture="{r("Icon")}" m_StarsGO="{r("Stars")}"/>')
        w(d + 3, '<Sprite width="100" height="100" depth="3" spriteName="pic_decal011"/>')
        w(d + 3, f'<Toggle group="{20 + k}" onChange="{r()}:HandleEvent_ItemToggleStateChange"/>')
        w(d + 3, "<ImageButton/>")
        w(d + 3, "<HitArea/>")
        w(d + 3, '<Object name="Icon"><Texture width="80" height="80" depth="4"/></Object>')
        w(d + 3, '<Object name="Tag" position="35 35 0" active="false"><Sprite width="24" height="24" depth="5" spriteName="icon_equiped"/></Object>')
        stars(d + 3, "Stars", "-60 -40 0")
        w(d + 2, "</Object>")
    for t in range(3):
        w(d + 2, f'<Object name="Lock{t}" position="60 {145 - t * 110} 0" active="false">')
        w(d + 3, '<Sprite width="200" height="30" depth="6" spriteName="pic_decal_lock"/>')
        label(d + 3, "Label", size="200 30")
        w(d + 2, "</Object>")
    w(d + 1, "</Object>")
    # The pane.
    w(d + 1, '<Object name="Pane" position="150 0 0">')
    label(d + 2, "Name", "0 220 0")
    w(d + 2, '<Object name="Icon" position="-120 160 0"><Texture width="96" height="96" depth="3"/></Object>')
    label(d + 2, "Combat", "60 160 0")
    w(d + 2, '<Object name="Rows" position="0 100 0">')
    w(d + 3, '<Grid arrangement="Vertical" cellWidth="300" cellHeight="28"/>')
    for i, n in enumerate(ROWS):
        w(d + 3, f'<Object name="Row{i:02d}{n}">')
        label(d + 4, "Value", "-40 0 0", size="160 26")
        label(d + 4, "Increment", "100 0 0", size="100 26")
        w(d + 3, "</Object>")
    w(d + 2, "</Object>")
    stars(d + 2, "LevelStars", "-60 100 0")
    label(d + 2, "IncrementLevel", "120 100 0", size="100 26")
    eq = ("Equip",)
    w(d + 2, '<Object name="Upgrade" position="0 -200 0" active="false">')
    label(d + 3, "Gold", "-100 0 0", size="100 32")
    button(d + 3, "Button", "80 0 0", eq, f"HandleEvent_{upper}UpgradeBtnClicked", text="UPGRADE", course=True)
    w(d + 2, "</Object>")
    w(d + 2, '<Object name="Unlock" position="0 -200 0" active="false">')
    label(d + 3, "Gold", "-160 0 0", size="100 32")
    w(d + 3, '<Object name="ItemImg" position="-60 0 0"><Sprite width="32" height="32" depth="3" spriteName="icon_crystal"/></Object>')
    label(d + 3, "ItemLabel", "0 0 0", size="80 32")
    button(d + 3, "Button", "120 0 0", eq, f"HandleEvent_{upper}UnlockBtnClicked", text="UNLOCK")
    w(d + 2, "</Object>")
    w(d + 2, '<Object name="Wear" position="0 -200 0" active="false">')
    button(d + 3, "Button", "0 0 0", eq, f"HandleEvent_{upper}EquipBtnClicked", text="EQUIP")
    w(d + 2, "</Object>")
    w(d + 1, "</Object>")
    w(d, "</Object>")


def pane_params(k, lower, upper):
    q = ("Equip", "Panels", f"Panel{k + 1}")
    p = lambda *x: ref(*q, *x)
    rows = " ".join(p("Pane", "Rows", f"Row{i:02d}{n}") for i, n in enumerate(ROWS))
    locks = " ".join(p("Tree", f"Lock{t}") for t in range(3))
    return (f'm_{lower}ArrTreeContainerGOS="{p("Tree")}" m_{lower}ArrTreeLinesLockedStateGO="{locks}" '
            f'm_{lower}DetailNameLabel="{p("Pane/Name")}" m_{lower}DetailIconTexture="{p("Pane/Icon")}" '
            f'm_{lower}DetailCombatLabel="{p("Pane/Combat")}" ls{upper}Propertys="{rows}" '
            f'm_{lower}DetailLevelStarsGO="{p("Pane/LevelStars")}" '
            f'm_{lower}DetailIncrementLevelStarsLabel="{p("Pane/IncrementLevel")}" '
            f'm_{lower}DetailUpgradePartGO="{p("Pane/Upgrade")}" m_{lower}DetailUpgradePartGoldLabel="{p("Pane/Upgrade/Gold")}" '
            f'm_{lower}DetailUpgradePartUpgradeBtn="{p("Pane/Upgrade/Button")}" '
            f'm_{lower}DetailUnlockPartGO="{p("Pane/Unlock")}" m_{lower}DetailUnlockPartGoldLabel="{p("Pane/Unlock/Gold")}" '
            f'm_{lower}DetailUnlockPartItemImg="{p("Pane/Unlock/ItemImg")}" '
            f'm_{lower}DetailUnlockPartItemLabel="{p("Pane/Unlock/ItemLabel")}" '
            f'm_{lower}DetailUnlockPartUnlockBtn="{p("Pane/Unlock/Button")}" '
            f'm_{lower}DetailEquipPartGO="{p("Pane/Wear")}" m_{lower}DetailEquipPartEquipBtn="{p("Pane/Wear/Button")}"')


def equipment_face(d):
    e = ("Equip",)
    p = lambda *x: ref(*e, *x)
    ws = lambda *x: p("Panels", "Panel0", *x)
    tabs = " ".join(p("Tabs", f"Tab{i}") for i in range(4))
    tips = " ".join(p("Tabs", f"Tab{i}", "Tips") for i in range(4))
    panels = " ".join(p("Panels", f"Panel{i}") for i in range(4))
    weapon = {
        "Name": "Name", "IconTexture": "Icon", "Combat": "Combat", "StarsGO": "Stars", "Level": "Level",
        "IncrementLevel": "IncrementLevel", "Damage": "Damage", "IncrementDamage": "IncrementDamage",
        "Ammo": "Ammo", "IncrementAmmo": "IncrementAmmo", "RPM": "RPM", "IncrementRPM": "IncrementRPM",
        "GoldGO": "Gold", "GoldLabel": "Gold/Label", "ItemGO": "Item", "ItemLabel": "Item/Label",
        "UpgradeBtn": "Upgrade", "BreakBtn": "Break", "BreakFailBtn": "BreakFail"}
    skill = {
        "Name": "Name", "IconTexture": "Icon", "StarsGO": "Stars", "Level": "Level", "Intro": "Intro",
        "GoldGO": "Gold", "GoldLabel": "Gold/Label", "ItemGO": "Item", "ItemLabel": "Item/Label",
        "UpgradeBtn": "Upgrade", "BreakBtn": "Break", "BreakFailBtn": "BreakFail"}
    def field(prefix, key):
        suffix = "" if key.endswith(("GO", "Btn", "Texture", "Label")) else "Label"
        return f"m_ws{prefix}{key}{suffix}"
    attrs = [f'm_titlesToggle="{tabs}"', f'm_titlesToggleTips="{tips}"', f'm_conentsPanel="{panels}"']
    attrs += [f'{field("Weapon", k)}="{ws("Weapon", v)}"' for k, v in weapon.items()]
    attrs += [f'{field("Skill", k)}="{ws("Skill", v)}"' for k, v in skill.items()]
    attrs += [pane_params(k, lower, upper) for k, (lower, upper, _) in enumerate(KINDS)]
    w(d, f'<Object name="Equip" position="{EQUIP_HIDDEN}">')
    w(d + 1, "<UtilUITeamPlayerDetailExDataInfo " + " ".join(attrs) + "/>")
    # Above the roster's panel, so that the face draws over the team info and takes its touches.
    w(d + 1, '<Panel depth="6"/>')
    # Group 0 slides the face in (and back out when played backwards); group 1 takes it out from the top
    # bar's back button.
    w(d + 1, f'<TweenPosition from="{EQUIP_HIDDEN}" to="{EQUIP_SHOWN}" duration="{SLIDE}" enabled="false"/>')
    w(d + 1, f'<TweenPosition from="{EQUIP_SHOWN}" to="{EQUIP_HIDDEN}" duration="{SLIDE}" tweenGroup="1" enabled="false"/>')
    w(d + 1, '<Object name="Backdrop" position="0 -15 0">')
    w(d + 2, '<Sprite width="600" height="600" depth="0" spriteName="pic_decal_tips"/>')
    w(d + 2, "<HitArea/>")
    w(d + 1, "</Object>")
    w(d + 1, '<Object name="Tabs" position="0 280 0">')
    for i, text in enumerate(["WEAPON", "HELMET", "ARMOR", "ORNAMENT"]):
        w(d + 2, f'<Object name="Tab{i}" position="{-225 + 150 * i} 0 0">')
        w(d + 3, '<Sprite width="145" height="50" depth="3" spriteName="btn_tab"/>')
        w(d + 3, f'<Toggle group="10" onChange="{p()}:HandleEvent_TeamPlayer{i}ToggleStateChange"/>')
        w(d + 3, "<HitArea/>")
        label(d + 3, "Label", text=text, size="140 40")
        w(d + 3, '<Object name="Tips" position="60 20 0" active="false"><Sprite width="20" height="20" depth="5" spriteName="icon_new"/></Object>')
        w(d + 2, "</Object>")
    w(d + 1, "</Object>")
    w(d + 1, '<Object name="Panels">')
    weapon_skill_panel(d + 2)
    for k, (lower, upper, _) in enumerate(KINDS):
        tree_panel(d + 2, k, lower, upper)
    w(d + 1, "</Object>")
    w(d, "</Object>")


def demo(d):
    q = ("Demo",)
    p = lambda *x: ref(*q, *x)
    w(d, '<Object name="Demo" active="false">')
    w(d + 1, f'<UtilUITeamExhibitionInfo icon="{p("Icon")}" name="{p("Name")}" intro="{p("Intro")}" '
             f'weaponBtn="{p("Weapon")}" weaponIcon="{p("Weapon/Icon")}" skillBtn="{p("Skill")}" '
             f'skillIcon="{p("Skill/Icon")}" heroType="{p("HeroType")}" exhibitionCamera="{p("Camera")}"/>')
    w(d + 1, '<Object name="Camera"><Camera fieldOfView="40" depth="5" enabled="false"/></Object>')
    w(d + 1, '<Object name="Icon" position="-400 250 0"><Sprite width="100" height="100" depth="3"/></Object>')
    label(d + 1, "Name", "-250 260 0")
    label(d + 1, "HeroType", "-250 220 0")
    label(d + 1, "Intro", "-300 150 0", size="300 80")
    for n, x, handler in [("Weapon", 300, None), ("Skill", 420, "HandleUseSkillBtn")]:
        w(d + 1, f'<Object name="{n}" position="{x} -250 0">')
        w(d + 2, '<Sprite width="100" height="100" depth="3" spriteName="btn_round"/>')
        w(d + 2, f'<ImageButton onClick="{p()}:{handler}"/>' if handler else "<ImageButton/>")
        w(d + 2, "<HitArea/>")
        w(d + 2, '<Object name="Icon"><Texture width="80" height="80" depth="4"/></Object>')
        w(d + 1, "</Object>")
    w(d, "</Object>")


def main():
    lists = []
    for k, (_, _, field) in enumerate(KINDS):
        items = " ".join(ref("Equip", "Panels", f"Panel{k + 1}", "Tree", f"Item{i}") for i in range(1, TREE_SIZE + 1))
        lists.append(f'{field}="{items}"')
    w(0, "<!-- Written by tools/gen_team_detail.py; edit the script, not this file. The hero detail page of the")
    w(0, '     team scene, taken in with <Instance template="UI/TeamPlayerDetail"/>: the base face, the equipment')
    w(0, "     face (tab 0 weapon and skill, tabs 1 to 3 the helmet, armour and ornament trees of eight items")
    w(0, "     each with their panes) and the live demo. -->")
    w(0, f'<Object name="{ROOT}">')
    w(1, f'<UtilUITeamPlayerDetailInfo m_scriptTPDetailDataInfo="{ref("Base")}" '
         f'm_scriptTPDetailExDataInfo="{ref("Equip")}" m_scriptUIExhibition="{ref("Demo")}" '
         + " ".join(lists) + f' stateChangeGO="{ref("StateChange")}"/>')
    # The screen plays these when it switches faces: forwards to open the equipment face, backwards to
    # close it.
    w(1, '<Object name="StateChange">')
    w(2, f'<Object name="Equip"><PlayTween tweenTarget="{ref("Equip")}" resetOnPlay="true"/></Object>')
    w(1, "</Object>")
    base_face(1)
    equipment_face(1)
    demo(1)
    w(0, "</Object>")
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "assets", "UI", "TeamPlayerDetail.xml")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
