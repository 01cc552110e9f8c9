// The main window's menu bar: its menus opened and closed by click and by
// pointing, the focus that moves along the bar, and given back where it was
// when the bar is left. A chosen item's event goes to the main window, a chosen
// language to the language's switch. The keys are page-menu-keys.js's.
"use strict";

(() => {
    const Depletion = (globalThis.Depletion ??= {});
    const $ = (id) => document.getElementById(id);

    const menubar = $("menu-bar");
    const topItems = [...menubar.querySelectorAll(":scope > .menu-host > .menubar-item")];

    function submenuOf(item) {
        const id = item.getAttribute("aria-controls");
        return id ? $(id) : null;
    }

    function itemsOf(menu) {
        return [...menu.querySelectorAll(":scope > .menu-item, :scope > .menu-host > .menu-item")];
    }

    function openMenu(item, focusFirst) {
        const menu = submenuOf(item);
        if (!menu) return;
        // Close the siblings' menus first.
        const parent = item.closest('[role="menu"], [role="menubar"]');
        for (const sibling of parent.querySelectorAll('[aria-expanded="true"]')) {
            if (sibling !== item && sibling.closest('[role="menu"], [role="menubar"]') === parent) closeMenu(sibling);
        }
        menu.hidden = false;
        item.setAttribute("aria-expanded", "true");
        if (focusFirst) itemsOf(menu)[0].focus();
    }

    function closeMenu(item) {
        const menu = submenuOf(item);
        if (!menu || menu.hidden) return;
        for (const open of menu.querySelectorAll('[aria-expanded="true"]')) closeMenu(open);
        menu.hidden = true;
        item.setAttribute("aria-expanded", "false");
    }

    function closeAllMenus() {
        for (const item of topItems) closeMenu(item);
    }

    function anyMenuOpen() {
        return topItems.some((item) => item.getAttribute("aria-expanded") === "true");
    }

    function setRovingFocus(item) {
        for (const top of topItems) top.tabIndex = top === item ? 0 : -1;
        item.focus();
    }

    // Where the focus was before the menu bar took it, to go back there when a
    // choice is made or the menu bar is left with Escape, as on the desktop.
    let focusBeforeMenu = null;
    menubar.addEventListener("focusin", (e) => {
        if (!menubar.contains(e.relatedTarget)) focusBeforeMenu = e.relatedTarget;
    });

    function leaveMenubar() {
        closeAllMenus();
        const back = focusBeforeMenu;
        focusBeforeMenu = null;
        if (back && document.contains(back) && !menubar.contains(back)) back.focus();
        else if (menubar.contains(document.activeElement)) document.activeElement.blur();
    }

    function activate(item) {
        const { event, language: code, action } = item.dataset;
        if (!event && !code && !action) return;
        leaveMenubar();
        if (event) Depletion.mainWindow.dispatch(event);
        else if (code) Depletion.language.choose(code);
        // The page's own, not the core's:
        else if (action === "fit-to-screen") Depletion.screen.toggleFit();
        else if (action === "show-guide") Depletion.windows.show(Depletion.windows.guide);
        else if (action === "copy-link") Depletion.share.copyLink();
        else if (action === "save-setup") Depletion.share.save();
        else if (action === "open-setup") Depletion.share.chooseFile();
        else if (action === "show-practice") Depletion.practice.open();
        else if (action === "print") Depletion.printing.print();
    }

    for (const item of menubar.querySelectorAll('[role^="menuitem"]')) {
        item.addEventListener("click", (e) => {
            e.stopPropagation();
            if (submenuOf(item)) {
                const topLevel = topItems.includes(item);
                if (item.getAttribute("aria-expanded") === "true" && topLevel) closeAllMenus();
                else openMenu(item, false);
                if (topLevel) setRovingFocus(item);
            } else {
                activate(item);
            }
        });
        item.addEventListener("mouseenter", () => {
            if (topItems.includes(item)) {
                if (anyMenuOpen() && submenuOf(item)) {
                    closeAllMenus();
                    openMenu(item, false);
                    setRovingFocus(item);
                } else if (anyMenuOpen()) {
                    closeAllMenus();
                }
            } else {
                const parent = item.closest('[role="menu"]');
                for (const open of parent.querySelectorAll(':scope > .menu-host > [aria-expanded="true"]')) {
                    if (open !== item) closeMenu(open);
                }
                if (submenuOf(item)) openMenu(item, false);
                item.focus();
            }
        });
    }

    document.addEventListener("pointerdown", (e) => {
        if (!menubar.contains(e.target)) closeAllMenus();
    });

    // The bar's one Tab stop stays on an item that is shown: a narrow screen
    // hides "表示", and a stop left there moves to the bar's first item.
    const shown = (item) => item.getClientRects().length > 0;
    function keepTabStopShown() {
        const stop = topItems.find((item) => item.tabIndex === 0);
        if (stop && !shown(stop)) {
            stop.tabIndex = -1;
            topItems.find(shown).tabIndex = 0;
        }
    }
    window.addEventListener("resize", keepTabStopShown);

    // For the keyboard (page-menu-keys.js).
    Depletion.menuBar = Object.freeze({
        element: menubar,
        topItems,
        submenuOf,
        itemsOf,
        openMenu,
        closeMenu,
        closeAll: closeAllMenus,
        setRovingFocus,
        activate,
        leave: leaveMenubar,
    });
})();
