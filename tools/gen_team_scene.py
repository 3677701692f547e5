#!/usr/bin/env python3
"""Writes the team scene "UITeam" (assets/Scenes/UITeam.xml): the top bar, the five squad sites, the
hero roster strip with its item template, the drag cursor, the tutorial overlay, the hero detail page
(the template UI/TeamPlayerDetail, written by tools/gen_team_detail.py) and the team bonus page with its 25 talents (rows of five) and
ten evolutions. Run from the repository root:

    python3 tools/gen_team_scene.py

The hero models render into the shared hero icon picture (UI/HeroIcons), which has a cell for every
hero index.
"""
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "assets" / "Scenes" / "UITeam.xml"

TALENTS = 25
EVOLUTIONS = 10
SITE_X = [-360, -180, 0, 180, 360]

R = "UITeam"
INFO = f"{R}/TeamInfo"
SITES = f"{INFO}/Sites"
ROSTER = f"{INFO}/Roster"
ITEM = f"{ROSTER}/Grid/HeroItem"
BONUS = f"{R}/Bonus"
PD = f"{INFO}/PlayerDetail"


def site(i):
    p = f"{SITES}/Site{i}"
    return f"""        <Object name="Site{i}" position="{SITE_X[i]} 150 0">
          <Sprite width="150" height="150" depth="1" spriteName="pic_decal146"/>
          <HitArea/>
          <Toggle group="1" activeSprite="@{p}/Checkmark" onChange="@{SITES}:HandleEvent_TeamPlayer{i}ToggleStateChange"/>
          <UtilUITeamInfoTeamPlayerCourseInfo/>
          <Object name="Icon"><Sprite width="120" height="120" depth="2" color="1 1 1 0"/></Object>
          <Object name="Arrow Container" active="false" position="0 95 0">
            <Sprite width="40" height="30" depth="3" spriteName="pic_arrow"/>
            <TweenPosition from="0 95 0" to="0 110 0" duration="0.5" style="PingPong"/>
          </Object>
          <Object name="Enable State" active="false">
            <Sprite width="150" height="150" depth="4" spriteName="pic_lock"/>
            <Object name="Label" position="0 -50 0"><Label width="150" height="30" depth="5" text=""/></Object>
          </Object>
          <Object name="Unlock State" active="false">
            <Sprite width="150" height="150" depth="4" spriteName="pic_buy"/>
            <HitArea/>
            <Button onClick="@{SITES}:HandleEvent_TeamPlayerUnlockStateBtnClicked"/>
            <Object name="Price" position="-30 -50 0">
              <Sprite width="32" height="32" depth="5" spriteName="Crystal"/>
              <Object name="Label" position="50 0 0"><Label width="80" height="30" depth="5" text=""/></Object>
            </Object>
          </Object>
          <Object name="Checkmark"><Sprite width="150" height="150" depth="3" spriteName="pic_decal147"/></Object>
          <Object name="Sound"><PlaySound clip="Sounds/UI/equip_hero"/></Object>
        </Object>"""


def roster():
    return f"""      <Object name="Roster" position="0 -190 0">
        <Panel depth="5" clipping="Clip" clipSize="1000 230"/>
        <ScrollView movement="Horizontal" horizontalScrollBar="@{INFO}/RosterBar"/>
        <UtilUIStandbyPlayersInfo m_modelManagerScript="@Models" scrollView="@{ROSTER}" grid="@{ROSTER}/Grid"
                                  scrollBar="@{INFO}/RosterBar" autoCreat="@{ROSTER}/Grid"
                                  selectPlayerEffectPrefab="@{ROSTER}/SelectHalo"
                                  m_teamPlayersToggle="{' '.join(f'@{SITES}/Site{i}' for i in range(5))}"/>
        <Object name="SelectHalo" active="false"><ParticleSystem/></Object>
        <Object name="Grid" position="-400 0 0">
          <Grid cellWidth="200" cellHeight="240" sorted="true"/>
          <AutoCreatByTemplate Template="@{ITEM}" GOEntryWord="Hero"/>
          <Object name="HeroItem" active="false">
            <Widget width="200" height="240"/>
            <HitArea/>
            <DragScrollView scrollView="@{ROSTER}"/>
            <UtilUIStandbyPlayerAppearanceData/>
            <UtilUIStandbyPlayerAppearance m_iconTexture="@{ITEM}/Icon" m_widget="@{ITEM}"
                                           m_inTeamTagGO="@{ITEM}/InTeam" m_inActiveTagGO="@{ITEM}/ForSale"
                                           m_inActiveCostIcon="@{ITEM}/ForSale/CostIcon"
                                           m_inActiveCostLabel="@{ITEM}/ForSale/Cost"
                                           m_inActiveUnlockBtn="@{ITEM}/ForSale/Unlock"
                                           m_lockedTagGO="@{ITEM}/Locked" m_lockedLabel="@{ITEM}/Locked/Label"
                                           m_combatGO="@{ITEM}/Combat" m_combatLabel="@{ITEM}/Combat/Label"
                                           m_defaultIconGO="@{ITEM}/DefaultIcon"/>
            <Object name="Icon">
              <Texture width="100" height="200" depth="1" texture="UI/HeroIcons/HeroIcons" uvRect="0 0 0 0"/>
            </Object>
            <Object name="DefaultIcon"><Sprite width="100" height="200" depth="2" spriteName="pic_hero_default"/></Object>
            <Object name="InTeam" active="false" position="-70 100 0">
              <Sprite width="40" height="40" depth="3" spriteName="pic_in_team"/>
            </Object>
            <Object name="ForSale" active="false" position="0 -90 0">
              <Object name="CostIcon" position="-40 0 0"><Sprite width="32" height="32" depth="3"/></Object>
              <Object name="Cost" position="20 0 0"><Label width="100" height="30" depth="3" text=""/></Object>
              <Object name="Unlock" position="0 -30 0">
                <Sprite width="120" height="40" depth="4" spriteName="btn_buy"/>
                <HitArea/>
                <Button onClick="@{ITEM}:HandleEvent_UnlockBtnClicked"/>
              </Object>
            </Object>
            <Object name="Locked" active="false" position="0 -90 0">
              <Object name="Label"><Label width="200" height="30" depth="3" text=""/></Object>
            </Object>
            <Object name="Combat" active="false" position="0 -90 0">
              <Object name="Label"><Label width="120" height="30" depth="3" text=""/></Object>
            </Object>
            <Object name="Arrow">
              <HitArea/>
              <DragScrollView scrollView="@{ROSTER}"/>
              <Button onClick="@{ITEM}:OnClick"/>
              <UtilUIStandbyPlayerFormationControl/>
            </Object>
            <Object name="ExplainGOPress" active="false" position="0 150 0">
              <Label width="300" height="30" depth="6" text="Press and hold the hero"/>
            </Object>
            <Object name="ExplainGODrag" active="false" position="0 150 0">
              <Label width="300" height="30" depth="6" text="Drag the hero onto the site"/>
            </Object>
            <Object name="CoureseTrans" position="0 60 0"/>
          </Object>
        </Object>
      </Object>
      <Object name="RosterBar" position="0 -305 0">
        <Sprite width="1000" height="12" depth="6" spriteName="bar_bg"/>
        <ScrollBar foreground="@{INFO}/RosterBar/Thumb"/>
        <Object name="Thumb"><Sprite width="200" height="12" depth="7" spriteName="bar_fg"/></Object>
      </Object>"""


def bonus_item(tab, i, group):
    p = f"{BONUS}/{tab}/Tree/Item{i:02d}"
    x = -420 + (i % 5) * 110
    y = 150 - (i // 5) * 110
    return f"""          <Object name="Item{i:02d}" position="{x} {y} 0">
            <Sprite width="96" height="96" depth="1" spriteName="pic_decal122"/>
            <HitArea/>
            <ImageButton/>
            <Toggle group="{group}" activeSprite="@{p}/Selected"/>
            <UtilUITeamBonusItem m_toggle="@{p}" m_imageBtn="@{p}" m_backgroundSprite="@{p}"
                                 m_iconTexture="@{p}/Icon" m_levelInfo="@{p}/Level/Label"/>
            <Object name="Icon"><Texture width="80" height="80" depth="2"/></Object>
            <Object name="Selected"><Sprite width="100" height="100" depth="3" spriteName="pic_select"/></Object>
            <Object name="Level" position="0 -40 0">
              <Sprite width="60" height="24" depth="4" spriteName="pic_decal123"/>
              <Object name="Label"><Label width="60" height="24" depth="5" text=""/></Object>
            </Object>
          </Object>"""


def cost_part(name, containers, button, handler, tab):
    inner = "\n".join(
        f"""              <Object name="{c}" position="{-60 + 120 * k} 0 0">
                <Object name="Sprite"><Sprite width="32" height="32" depth="3"/></Object>
                <Object name="Label" position="50 0 0"><Label width="100" height="30" depth="3" text=""/></Object>
              </Object>""" for k, c in enumerate(containers))
    return f"""            <Object name="{name}" active="false" position="0 -160 0">
{inner}
              <Object name="{button}" position="0 -50 0">
                <Sprite width="160" height="50" depth="3" spriteName="btn_classic04_145x60_b"/>
                <HitArea/>
                <Button onClick="@{BONUS}/{tab}:{handler}"/>
              </Object>
            </Object>"""


def detail(tab, unlock_handler, upgrade_handler, unlock_containers, extra=""):
    d = f"{BONUS}/{tab}/Detail"
    return f"""          <Object name="Detail" position="330 0 0">
            <Object name="Name" position="0 200 0"><Label width="300" height="40" depth="2" text=""/></Object>
            <Object name="Icon" position="0 120 0"><Texture width="96" height="96" depth="2"/></Object>
            <Object name="Intro" position="0 0 0"><Label width="300" height="160" depth="2" text=""/></Object>
{extra}{cost_part("UnlockPart", unlock_containers, "UnlockBtn", unlock_handler, tab)}
{cost_part("UpgradePart", ["Gold Container"], "UpgradeBtn", upgrade_handler, tab)}
          </Object>"""


def talent_tab():
    t = f"{BONUS}/Talent"
    rows = "\n".join(
        f"""          <Object name="Row{r}" active="false" position="-200 {150 - r * 110 + 55} 0">
            <Sprite width="560" height="20" depth="6" spriteName="pic_row_lock"/>
            <Object name="Label"><Label width="400" height="20" depth="7" text=""/></Object>
          </Object>""" for r in range(TALENTS // 5))
    items = "\n".join(bonus_item("Talent", i, 31) for i in range(TALENTS))
    return f"""      <Object name="Talent">
        <Panel depth="10"/>
        <UtilUITeamBonusTalent detailName="@{t}/Detail/Name" detailIcon="@{t}/Detail/Icon"
                               detailIntro="@{t}/Detail/Intro" detailUnlockPartGO="@{t}/Detail/UnlockPart"
                               detailUpgradePartGO="@{t}/Detail/UpgradePart"
                               treeRemainingPointsLabel="@{t}/Points" treeExternPointsLabel="@{t}/ExtraPoints"
                               m_arrTreeLinesLockedStateGO="{' '.join(f'@{t}/Rows/Row{r}' for r in range(TALENTS // 5))}"
                               talentResetBtn="@{t}/Reset" talentResetBtnLabel="@{t}/Reset/Label"
                               resetConfirmDialogGO="@{t}/ResetDialog"
                               resetConfirmDialogPriceLabel="@{t}/ResetDialog/Price"
                               lsItems="{' '.join(f'@{t}/Tree/Item{i:02d}' for i in range(TALENTS))}"/>
        <Object name="Tree">
{items}
        </Object>
        <Object name="Rows">
{rows}
        </Object>
{detail("Talent", "HandleItemUnlockBtnClickEvent", "HandleItemUpgradedBtnClickEvent", ["Gold Container"])}
        <Object name="Points" position="-420 -300 0"><Label width="80" height="30" depth="2" text=""/></Object>
        <Object name="ExtraPoints" position="-320 -300 0"><Label width="100" height="30" depth="2" text=""/></Object>
        <Object name="BuyPoint" position="-200 -300 0">
          <Sprite width="60" height="60" depth="2" spriteName="btn_add"/>
          <HitArea/>
          <Button onClick="@{t}:HandleBuyPointBtnClickEvent"/>
        </Object>
        <Object name="Reset" position="0 -300 0">
          <Sprite width="160" height="50" depth="2" spriteName="btn_classic04_145x60_b"/>
          <HitArea/>
          <Button onClick="@{t}:HandleResetPointsBtnClickEvent"/>
          <Object name="Label"><Label width="160" height="30" depth="3" text="Reset"/></Object>
        </Object>
        <Object name="ResetDialog" active="false">
          <Panel depth="30"/>
          <Sprite width="500" height="300" depth="1" spriteName="pic_dialog" raycastTarget="true"/>
          <Object name="Message" position="0 60 0">
            <Label width="440" height="60" depth="2" text="Reset all talent points?"/>
          </Object>
          <Object name="Price" position="0 0 0"><Label width="120" height="30" depth="2" text=""/></Object>
          <Object name="OK" position="0 -90 0">
            <Sprite width="160" height="50" depth="2" spriteName="btn_classic04_145x60_b"/>
            <HitArea/>
            <Button onClick="@{t}:HandleResetPointsDialogOKBtnClickEvent"/>
          </Object>
          <Object name="Close" position="220 120 0">
            <Sprite width="50" height="50" depth="2" spriteName="btn_close"/>
            <HitArea/>
            <Button onClick="@{t}:HandleResetPointsDialogCloseBtnClickEvent"/>
          </Object>
        </Object>
      </Object>"""


def evolve_tab():
    e = f"{BONUS}/Evolve"
    items = "\n".join(bonus_item("Evolve", i, 32) for i in range(EVOLUTIONS))
    gauge = f"""            <Object name="Gauge" position="0 70 0">
              <Sprite width="300" height="16" depth="2" spriteName="bar_bg"/>
              <ScrollBar foreground="@{e}/Detail/Gauge/Fill"/>
              <Object name="Fill"><Sprite width="300" height="16" depth="3" spriteName="bar_fg"/></Object>
            </Object>
"""
    return f"""      <Object name="Evolve">
        <Panel depth="10" alpha="0"/>
        <UtilUITeamBonusEvolve detailName="@{e}/Detail/Name" detailIcon="@{e}/Detail/Icon"
                               detailIntro="@{e}/Detail/Intro" detailUnlockPartGO="@{e}/Detail/UnlockPart"
                               detailUpgradePartGO="@{e}/Detail/UpgradePart"
                               titleToggle="@{BONUS}/Tabs/EvolveTab" titleCopyBtn="@{BONUS}/Tabs/EvolveTabCopy"
                               detailScrollBar="@{e}/Detail/Gauge"
                               lsItems="{' '.join(f'@{e}/Tree/Item{i:02d}' for i in range(EVOLUTIONS))}"/>
        <Object name="Tree">
{items}
        </Object>
{detail("Evolve", "HandleItemUnlockBtnClickEvent", "HandleItemUpgradedBtnClickEvent", ["Gold Container", "Item Container"], gauge)}
      </Object>"""


def scene():
    sites = "\n".join(site(i) for i in range(5))
    return f"""<?xml version="1.0" encoding="utf-8"?>
<!-- Written by tools/gen_team_scene.py. The team scene: squad sites, hero roster, drag cursor, team bonus
     page and the tutorial overlay, driven by the controller on "{R}/Manager". -->
<Scene>
  <Instance template="UI/HeroIcons/HeroIconCamera"/>
  <Object name="Models"><UITeamModelManager iconRenderCamera="@HeroIconCamera"/></Object>
  <Object name="{R}">
    <Root scalingStyle="PixelPerfect" manualHeight="768" minimumHeight="320"/>
    <Object name="Camera">
      <Camera orthographic="true" orthographicSize="1" depth="10" nearClipPlane="-10" farClipPlane="10"/>
      <EventCamera/>
    </Object>
    <Object name="Manager">
      <UINewTeamManager m_scriptUIPropertyInfo="@{R}/TopBar" m_scriptUITeamPlayersInfo="@{SITES}"
                        m_scriptUIStandbyPlayersInfo="@{ROSTER}" m_scriptUITeamPlayerDetailInfo="@{PD}"
                        m_scriptUITeamBonusTalent="@{BONUS}/Talent" m_scriptUITeamBonusEvolve="@{BONUS}/Evolve"
                        m_scriptUIExhibition="@{PD}/Demo" m_scriptUIBaseCourseInfo="@{R}/Course"
                        resetTeamInfoTweenScript="@{INFO}/TweenReset" cursorInfo="@{R}/Cursor"
                        cursorGO="@{R}/Cursor" cursorIcon="@{R}/Cursor"
                        mBackgroundGO="@{R}/Background" mTeamInfoContentGO="@{INFO}" mTeamBonusContentGO="@{BONUS}"
                        mExhibitionContentGO="@{PD}/Demo" TeamBuffBtnNewTipsGO="@{SITES}/BonusBtn/Badge"
                        EquipmentBtnNewTipsGO="@{INFO}/EquipmentBadge"
                        gExhibitionCamera="@{PD}/Demo/Camera"
                        EquipmentBtnUBNewTipsGO="@{INFO}/UpgradeBadge"
                        teamSiteBtnGO="@{SITES}/Site1" equipmentBtnGO="@{PD}/Base/PageState"
                        weaponUpgradeBtnGO="@{PD}/Equip/Panels/Panel0/Weapon/Upgrade" skillUpgradeBtnGO="@{PD}/Equip/Panels/Panel0/Skill/Upgrade"
                        helmsToggleGO="@{PD}/Equip/Tabs/Tab1" helmsEquipmentUpgradeGO="@{PD}/Equip/Panels/Panel1/Pane/Upgrade/Button"
                        backGO="@{R}/TopBar/Back" armorsToggleGO="@{PD}/Equip/Tabs/Tab2"
                        armorsEquipmentUpgradeGO="@{PD}/Equip/Panels/Panel2/Pane/Upgrade/Button"
                        ornamentsToggleGO="@{PD}/Equip/Tabs/Tab3"
                        ornamentsEquipmentUpgradeGO="@{PD}/Equip/Panels/Panel3/Pane/Upgrade/Button"/>
    </Object>
    <Object name="Background"><Sprite width="1366" height="768" depth="-10" spriteName="pic_team_bg"/></Object>
    <Object name="TopBar" position="0 285 0">
      <UtilUIPropertyInfo m_backBtn="@{R}/TopBar/Back" m_nameLabel="@{R}/TopBar/Name"
                          m_rankLabel="@{R}/TopBar/Honor" m_goldLabel="@{R}/TopBar/Gold"
                          m_crystalLabel="@{R}/TopBar/Crystal" m_shopBtn="@{R}/TopBar/Shop"/>
      <Object name="Back" position="-500 0 0">
        <Sprite width="80" height="60" depth="20" spriteName="btn_back"/>
        <HitArea/>
        <Button onClick="@{R}/TopBar:HandleEvent_BackBtnClicked"/>
        <Object name="CoureseTrans" position="0 -50 0"/>
      </Object>
      <Object name="Name" position="-420 0 0"><Label width="200" height="40" depth="20" text=""/></Object>
      <Object name="Honor" position="0 0 0"><Label width="140" height="40" depth="20" text=""/></Object>
      <Object name="Gold" position="180 0 0"><Label width="140" height="40" depth="20" text=""/></Object>
      <Object name="Crystal" position="360 0 0"><Label width="140" height="40" depth="20" text=""/></Object>
      <Object name="Shop" position="500 0 0">
        <Sprite width="80" height="60" depth="20" spriteName="btn_shop"/>
        <HitArea/>
        <Button onClick="@{R}/TopBar:HandleEvent_ShopBtnClicked"/>
      </Object>
    </Object>
    <Object name="TeamInfo">
      <Object name="Sites">
        <UtilUITeamPlayersInfo m_teamPlayersToggle="{' '.join(f'@{SITES}/Site{i}' for i in range(5))}"
                               m_teamPlayersEquipedSounds="{' '.join(f'@{SITES}/Site{i}/Sound' for i in range(5))}"
                               m_teamCombatLabel="@{SITES}/Combat" m_teamBonusBtn="@{SITES}/BonusBtn"/>
{sites}
        <Object name="Combat" position="-500 170 0"><Label width="200" height="30" depth="2" text="0"/></Object>
        <Object name="BonusBtn" position="500 150 0">
          <HitArea size="192 60"/>
          <ImageButton/>
          <Button onClick="@{SITES}:HandleEvent_TeamBonusBtnClicked"/>
          <Object name="Background"><Sprite width="192" height="60" depth="2" spriteName="btn_classic03on_192x43_b__L15R15T0B0"/></Object>
          <Object name="Label"><Label width="160" height="30" depth="3" text="TEAM BONUS"/></Object>
          <Object name="Badge" active="false" position="80 25 0"><Sprite width="24" height="24" depth="4" spriteName="pic_new"/></Object>
        </Object>
      </Object>
      <Instance template="UI/TeamPlayerDetail"/>
      <Object name="TweenReset">
        <UITeamTeamInfoTweenPosReset transA="@{SITES}/Site0" transB="@{ROSTER}"/>
        <TweenPosition from="0 0 0" to="0 400 0" duration="0.3" enabled="false"/>
      </Object>
      <Object name="EquipmentBadge" active="false" position="370 -235 0">
        <Sprite width="24" height="24" depth="6" spriteName="pic_new"/>
      </Object>
      <Object name="UpgradeBadge" active="false" position="370 -285 0">
        <Sprite width="24" height="24" depth="6" spriteName="pic_upgrade"/>
      </Object>
      <Object name="ShowTips" position="480 -40 0">
        <Sprite width="160" height="60" depth="2" spriteName="btn_demo"/>
        <HitArea/>
        <Button onClick="@{R}/Manager:HandleShowTipsBtnClickedEvent"/>
      </Object>
      <Object name="HideTips" position="480 -110 0">
        <Sprite width="160" height="60" depth="2" spriteName="btn_close"/>
        <HitArea/>
        <Button onClick="@{R}/Manager:HandleHideTipsBtnClickedEvent"/>
      </Object>
{roster()}
    </Object>
    <Object name="Bonus" active="false">
      <Object name="Tabs" position="-300 220 0">
        <Object name="TalentTab" position="-100 0 0">
          <Sprite width="180" height="50" depth="2" spriteName="btn_tab"/>
          <HitArea/>
          <Toggle group="30" startsActive="true"/>
          <UIToggledPanelAlpha target="@{BONUS}/Talent"/>
        </Object>
        <Object name="EvolveTab" position="100 0 0">
          <Sprite width="180" height="50" depth="2" spriteName="btn_tab"/>
          <HitArea/>
          <ImageButton/>
          <Toggle group="30"/>
          <UIToggledPanelAlpha target="@{BONUS}/Evolve"/>
        </Object>
        <Object name="EvolveTabCopy" position="100 0 0">
          <Sprite width="180" height="50" depth="3" color="1 1 1 0.01"/>
          <HitArea/>
          <Button onClick="@{R}/Manager:HandleTeamBounsToggleCopyBtnClick"/>
        </Object>
      </Object>
{talent_tab()}
{evolve_tab()}
    </Object>
    <Object name="Cursor" active="false">
      <Sprite width="100" height="100" depth="40"/>
      <UtilUITeamCursorInfo targets="{' '.join(f'@{SITES}/Site{i}' for i in range(5))}"/>
    </Object>
    <Object name="Course" active="false">
      <UtilUICourseInfo m_panelCursor="@{R}/Course/Cursor" m_panelCover="@{R}/Course/Cover"
                        tweenPos="@{R}/Course/Cursor" m_transCursorParent="@{R}/Course"/>
      <Object name="Cover"><Panel depth="50"/><Sprite width="1366" height="768" depth="0" color="0 0 0 0.5"/></Object>
      <Object name="Cursor"><Panel depth="60"/><TweenTransform enabled="false"/>
        <Sprite width="64" height="64" depth="1" spriteName="pic_finger"/>
      </Object>
    </Object>
  </Object>
</Scene>
"""


if __name__ == "__main__":
    OUT.write_text(scene(), encoding="utf-8")
    print(f"wrote {OUT}")
