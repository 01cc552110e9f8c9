// The main window's menu bar: its menus opened by click, by pointing and by the
// keyboard (arrows, Home, End, Enter, Escape, F10), the focus given back when
// it is left. A chosen item's event goes to the main window, a chosen language
// to the language's switch; nothing opens while a message box is shown.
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
        const { event, language: code } = item.dataset;
        if (!event && !code) return;
        leaveMenubar();
        if (event) Depletion.mainWindow.dispatch(event);
        else Depletion.language.choose(code);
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

    menubar.addEventListener("keydown", (e) => {
        const item = e.target.closest('[role^="menuitem"]');
        if (!item) return;
        const topLevel = topItems.includes(item);
        const menu = item.closest('[role="menu"]');
        const siblings = topLevel ? topItems : itemsOf(menu);
        const index = siblings.indexOf(item);
        const move = (delta) => {
            const next = siblings[(index + delta + siblings.length) % siblings.length];
            if (topLevel) {
                const wasOpen = anyMenuOpen();
                closeAllMenus();
                setRovingFocus(next);
                if (wasOpen && submenuOf(next)) openMenu(next, true);
            } else {
                next.focus();
            }
        };
        const parentItem = menu ? $(menu.getAttribute("aria-labelledby")) : null;
        let handled = true;
        switch (e.key) {
            case "ArrowRight":
                if (!topLevel && submenuOf(item)) openMenu(item, true);
                else if (topLevel) move(1);
                else {
                    // Out of a menu to the next item of the menu bar.
                    const top = topItems.find((t) => t.getAttribute("aria-expanded") === "true") || topItems[0];
                    const i = topItems.indexOf(top);
                    closeAllMenus();
                    const next = topItems[(i + 1) % topItems.length];
                    setRovingFocus(next);
                    if (submenuOf(next)) openMenu(next, true);
                }
                break;
            case "ArrowLeft":
                if (topLevel) move(-1);
                else if (parentItem && !topItems.includes(parentItem)) {
                    closeMenu(parentItem);
                    parentItem.focus();
                } else {
                    const i = topItems.indexOf(parentItem);
                    closeAllMenus();
                    const previous = topItems[(i - 1 + topItems.length) % topItems.length];
                    setRovingFocus(previous);
                    if (submenuOf(previous)) openMenu(previous, true);
                }
                break;
            case "ArrowDown":
                if (topLevel) {
                    if (submenuOf(item)) openMenu(item, true);
                } else move(1);
                break;
            case "ArrowUp":
                if (topLevel) {
                    if (submenuOf(item)) {
                        openMenu(item, false);
                        const items = itemsOf(submenuOf(item));
                        items[items.length - 1].focus();
                    }
                } else move(-1);
                break;
            case "Home":
                siblings[0].focus();
                break;
            case "End":
                siblings[siblings.length - 1].focus();
                break;
            case "Enter":
            case " ":
                if (submenuOf(item)) openMenu(item, true);
                else activate(item);
                break;
            case "Escape":
                if (parentItem) {
                    closeMenu(parentItem);
                    parentItem.focus();
                } else {
                    leaveMenubar();
                }
                break;
            case "Tab":
                closeAllMenus();
                handled = false;
                break;
            default:
                handled = false;
        }
        if (handled) {
            e.preventDefault();
            e.stopPropagation();
        }
    });

    document.addEventListener("pointerdown", (e) => {
        if (!menubar.contains(e.target)) closeAllMenus();
    });

    // F10 opens the menu bar, as on the desktop.
    document.addEventListener("keydown", (e) => {
        if (e.key === "F10" && !e.altKey && !e.ctrlKey && !e.metaKey && !Depletion.dialogs.isOpen()) {
            e.preventDefault();
            closeAllMenus();
            setRovingFocus(topItems[0]);
        }
    });

    Depletion.menuBar = Object.freeze({ closeAll: closeAllMenus });
})();
