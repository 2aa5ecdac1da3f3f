<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Hourleaf</name>
    <message>
        <source>The file is not an Hourleaf card: %1</source>
        <translation>El archivo no es una hoja de horas: %1</translation>
    </message>
    <message>
        <source>it does not begin with a double quote.</source>
        <translation>no empieza con comillas dobles.</translation>
    </message>
    <message>
        <source>it has no closing double quote.</source>
        <translation>no tiene las comillas dobles de cierre.</translation>
    </message>
    <message>
        <source>it holds data after the closing double quote.</source>
        <translation>contiene datos después de las comillas dobles de cierre.</translation>
    </message>
    <message>
        <source>it holds %1 rows instead of 104.</source>
        <translation>contiene %1 filas en lugar de 104.</translation>
    </message>
    <message>
        <source>row %1 does not hold 4 cells.</source>
        <translation>la fila %1 no tiene 4 celdas.</translation>
    </message>
    <message>
        <source>The file is not an Hourleaf card: it is larger than 64 KiB.</source>
        <translation>El archivo no es una hoja de horas: ocupa más de 64 KiB.</translation>
    </message>
    <message>
        <source>The Hourleaf cannot be saved: %1 cannot be stored in an Hourleaf file.</source>
        <translation>No se puede guardar la hoja de horas: %1 no se puede guardar en un archivo de hoja de horas.</translation>
    </message>
    <message>
        <source>The Hourleaf cannot be saved: the sheet does not hold 104 rows of 4 cells.</source>
        <translation>No se puede guardar la hoja de horas: la tabla no tiene 104 filas de 4 celdas.</translation>
    </message>
    <message>
        <source>The Hourleaf could not be saved: the file %1 could not be created (%2).</source>
        <translation>No se ha podido guardar la hoja de horas: no se ha podido crear el archivo %1 (%2).</translation>
    </message>
    <message>
        <source>The Hourleaf could not be saved: writing %1 failed (%2).</source>
        <translation>No se ha podido guardar la hoja de horas: ha fallado la escritura de %1 (%2).</translation>
    </message>
    <message>
        <source>The Hourleaf could not be saved: the file %1 could not be completed (%2).</source>
        <translation>No se ha podido guardar la hoja de horas: no se ha podido completar el archivo %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2).</source>
        <translation>No se ha podido leer el archivo %1 (%2).</translation>
    </message>
    <message>
        <source>The folder %1 could not be read (%2).</source>
        <translation>No se ha podido leer la carpeta %1 (%2).</translation>
    </message>
    <message>
        <source>possible duplicate of %1</source>
        <translation>posible duplicado de %1</translation>
    </message>
    <message>
        <source>lost time to rounding overall</source>
        <translation>perdió tiempo por el redondeo en total</translation>
    </message>
    <message>
        <source>By &amp;Employee</source>
        <translation>Por &amp;empleado</translation>
    </message>
    <message>
        <source>Export for Pa&amp;yroll…</source>
        <translation>Exportar para &amp;nómina…</translation>
    </message>
    <message>
        <source>Crew Summary by Employee</source>
        <translation>Resumen del equipo por empleado</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Condiciones</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <source>Defaults (%1)</source>
        <translation>Predeterminadas (%1)</translation>
    </message>
    <message>
        <source>1 possible duplicate card</source>
        <translation>1 tarjeta posiblemente duplicada</translation>
    </message>
    <message>
        <source>%1 possible duplicate cards</source>
        <translation>%1 tarjetas posiblemente duplicadas</translation>
    </message>
    <message>
        <source>by employee</source>
        <translation>por empleado</translation>
    </message>
    <message>
        <source>payroll</source>
        <translation>nómina</translation>
    </message>
    <message>
        <source>simulated fault</source>
        <translation>fallo simulado</translation>
    </message>
    <message>
        <source>a double quote (&quot;)</source>
        <translation>unas comillas dobles (&quot;)</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>un tabulador</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>un salto de línea</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot; (U+%2)</source>
        <translation>el carácter &quot;%1&quot; (U+%2)</translation>
    </message>
    <message>
        <source>Employee... </source>
        <translation>Empleado... </translation>
    </message>
    <message>
        <source>Date Printed... </source>
        <translation>Fecha de impresión... </translation>
    </message>
    <message>
        <source>  Page </source>
        <translation>  Página </translation>
    </message>
    <message>
        <source>Date Tabulated.. </source>
        <translation>Fecha de tabulación.. </translation>
    </message>
    <message>
        <source>                   Elapsed</source>
        <translation>                   Horas</translation>
    </message>
    <message>
        <source>------------------  Hours</source>
        <translation>------------------  transcurridas</translation>
    </message>
    <message>
        <source>Punch In   </source>
        <translation>Entrada    </translation>
    </message>
    <message>
        <source>Punch Out  </source>
        <translation>Salida     </translation>
    </message>
    <message>
        <source>     Total Hours = </source>
        <translation>     Total de horas = </translation>
    </message>
    <message>
        <source>No name entered.</source>
        <translation>Sin nombre introducido.</translation>
    </message>
    <message>
        <source>No Name Entered</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>About Hourleaf Calculator</source>
        <translation>Acerca de Hourleaf Calculator</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Hourleaf</source>
        <translation>&amp;Hoja de horas</translation>
    </message>
    <message>
        <source>&amp;Open Hourleaf</source>
        <translation>&amp;Abrir hoja de horas</translation>
    </message>
    <message>
        <source>&amp;Save Hourleaf</source>
        <translation>&amp;Guardar hoja de horas</translation>
    </message>
    <message>
        <source>&amp;Erase Hourleaf</source>
        <translation>&amp;Borrar hoja de horas</translation>
    </message>
    <message>
        <source>&amp;Print Hourleaf</source>
        <translation>&amp;Imprimir hoja de horas</translation>
    </message>
    <message>
        <source>Export to P&amp;DF…</source>
        <translation>Exportar a P&amp;DF…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Small Font</source>
        <translation>Letra pequeña</translation>
    </message>
    <message>
        <source>Large Font</source>
        <translation>Letra grande</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activados</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivados</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Start Hourleaf</source>
        <translation>Iniciar hoja</translation>
    </message>
    <message>
        <source>Time Punched</source>
        <translation>Hora fichada</translation>
    </message>
    <message>
        <source>Clock Format</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>Ent</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>Sal</translation>
    </message>
    <message>
        <source>Edit the break time below in minutes, positive or negative</source>
        <translation>Escriba abajo el descanso en minutos, positivo o negativo</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Borrar fila</translation>
    </message>
    <message>
        <source>Edit Row</source>
        <translation>Editar fila</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Insertar fila</translation>
    </message>
    <message>
        <source>List of Hourleafs Saved.</source>
        <translation>Hojas guardadas.</translation>
    </message>
    <message>
        <source>Hourleaf Calculations for:</source>
        <translation>Cálculo de horas de:</translation>
    </message>
    <message>
        <source>The Grid is showing a  previously saved hourleaf.</source>
        <translation>La tabla muestra una  hoja de horas ya guardada.</translation>
    </message>
    <message>
        <source>Tabulation Date</source>
        <translation>Fecha de tabulación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Redondeo</translation>
    </message>
    <message>
        <source>Total Hours</source>
        <translation>Total de horas</translation>
    </message>
    <message>
        <source>            12 Hour</source>
        <translation>            12 horas</translation>
    </message>
    <message>
        <source>            24 Hour</source>
        <translation>            24 horas</translation>
    </message>
    <message>
        <source>            Decimal</source>
        <translation>            Decimal</translation>
    </message>
    <message>
        <source>Keypad Help</source>
        <translation>Teclado numérico</translation>
    </message>
    <message>
        <source>    Round Elapsed         Hours to           nearest minute.</source>
        <translation>Redondear horas al minuto más cercano.</translation>
    </message>
    <message>
        <source>          Round             Elapsed Hours         to nearest        Quarter Hour</source>
        <translation>Redondear horas al cuarto de hora más cercano</translation>
    </message>
    <message>
        <source>      Round Total         Hours ONLY           to nearest        Quarter Hour</source>
        <translation>Redondear SOLO el total al cuarto de hora</translation>
    </message>
    <message>
        <source>Set or Change Password</source>
        <translation>Poner o cambiar clave</translation>
    </message>
    <message>
        <source>Automatic Break Entries</source>
        <translation>Descansos automáticos</translation>
    </message>
    <message>
        <source>Enter Break Addition in Minutes</source>
        <translation>Descanso a sumar (minutos)</translation>
    </message>
    <message>
        <source>Enter Break Deduction in Minutes</source>
        <translation>Descanso a restar (minutos)</translation>
    </message>
    <message>
        <source>Keyboard help</source>
        <translation>Ayuda teclado</translation>
    </message>
    <message>
        <source>Close Options</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 Hours</source>
        <extracomment>%1 is a number of hours, such as 0.25.</extracomment>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>   12 Hour</source>
        <translation>   12 horas</translation>
    </message>
    <message>
        <source>   24 Hour</source>
        <translation>   24 horas</translation>
    </message>
    <message>
        <source>   Decimal</source>
        <translation>   Decimal</translation>
    </message>
    <message>
        <source>Certain Keys on the </source>
        <translation>Algunas teclas del </translation>
    </message>
    <message>
        <source>Keypad of your </source>
        <translation>teclado numérico </translation>
    </message>
    <message>
        <source>keyboard can be used </source>
        <translation>sirven para escribir </translation>
    </message>
    <message>
        <source>to speed up entry of </source>
        <translation>más rápido ciertos </translation>
    </message>
    <message>
        <source>special characters.      </source>
        <translation>caracteres.      </translation>
    </message>
    <message>
        <source>( / ) slash = &quot;a&quot;  for AM </source>
        <translation>( / ) barra = &quot;a&quot;  para AM </translation>
    </message>
    <message>
        <source>( * ) asterisk = &quot;p&quot;      </source>
        <translation>( * ) asterisco = &quot;p&quot;      </translation>
    </message>
    <message>
        <source>       for PM                   </source>
        <translation>       para PM                  </translation>
    </message>
    <message>
        <source>( + ) plus = ( : ) colon</source>
        <translation>( + ) más = ( : ) dos puntos</translation>
    </message>
    <message>
        <source>( . ) decimal = decimal</source>
        <translation>( . ) decimal = punto</translation>
    </message>
    <message>
        <source>   Click here  to close   </source>
        <translation>   Haga clic aquí para   </translation>
    </message>
    <message>
        <source>         this window</source>
        <translation>      cerrar esta ventana</translation>
    </message>
    <message>
        <source>The Insert Key to the left of the Home and </source>
        <translation>La tecla Insert, a la izquierda de las </translation>
    </message>
    <message>
        <source>End keys on your keyboard will enter your </source>
        <translation>teclas Inicio y Fin de su teclado, anota </translation>
    </message>
    <message>
        <source>Break Addition to the Hourleaf.              </source>
        <translation>el descanso a sumar en la hoja de horas.   </translation>
    </message>
    <message>
        <source>The Delete key will enter your Break </source>
        <translation>La tecla Supr anota el descanso a </translation>
    </message>
    <message>
        <source>Deduction to the Hourleaf.</source>
        <translation>restar en la hoja de horas.</translation>
    </message>
    <message>
        <source>Click here to close this window.</source>
        <translation>Haga clic aquí para cerrar esta ventana.</translation>
    </message>
    <message>
        <source>Multiply this number by the </source>
        <translation>Multiplique este número por </translation>
    </message>
    <message>
        <source>Employee&apos;s hourly wage to give </source>
        <translation>el salario por hora del empleado </translation>
    </message>
    <message>
        <source>you the Total wage earned for </source>
        <translation>y obtendrá el salario total de </translation>
    </message>
    <message>
        <source>the Employee&apos;s Hourleaf.</source>
        <translation>la hoja de horas del empleado.</translation>
    </message>
    <message>
        <source>Open Hourleaf</source>
        <translation>Abrir hoja de horas</translation>
    </message>
    <message>
        <source>Save Hourleaf</source>
        <translation>Guardar hoja de horas</translation>
    </message>
    <message>
        <source>Erase Hourleaf</source>
        <translation>Borrar hoja de horas</translation>
    </message>
    <message>
        <source>Print Hourleaf</source>
        <translation>Imprimir hoja de horas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Please enter a Password</source>
        <translation>Escriba una contraseña</translation>
    </message>
    <message>
        <source>Leave as Blank to disable password</source>
        <translation>Déjela en blanco para quitar la contraseña</translation>
    </message>
    <message>
        <source>Confirm your Password and enter</source>
        <translation>Confirme la contraseña y pulse Intro</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please enter the password to allow changes to the Rounding Setting.</source>
        <translation>Escriba la contraseña para poder cambiar el redondeo.</translation>
    </message>
    <message>
        <source>You cannot change Options when a Hourleaf is in use.</source>
        <translation>No puede cambiar las opciones con una hoja de horas en uso.</translation>
    </message>
    <message>
        <source>Erase the Hourleaf first to change the Options.</source>
        <translation>Borre antes la hoja de horas para cambiar las opciones.</translation>
    </message>
    <message>
        <source>Select this format if your Time Clock prints in 12 hour time entries.</source>
        <translation>Elija este formato si su reloj de fichar marca las horas de 1 a 12.</translation>
    </message>
    <message>
        <source>You must enter &quot;a&quot; for AM and &quot;p&quot; for PM with this format.</source>
        <translation>Escriba &quot;a&quot; para AM y &quot;p&quot; para PM.</translation>
    </message>
    <message>
        <source>Select this format if your Time Clock prints in 24 hour time entries.</source>
        <translation>Elija este formato si su reloj de fichar marca las horas de 0 a 23.</translation>
    </message>
    <message>
        <source>You do not need to use AM or PM with this format.</source>
        <translation>No hace falta usar AM ni PM.</translation>
    </message>
    <message>
        <source>Select this format if your time clock prints the In and Out entries in decimal format already.</source>
        <translation>Elija este formato si su reloj de fichar ya marca las entradas y salidas en decimal.</translation>
    </message>
    <message>
        <source>That is Hours and hundreths of an hour for the minutes.</source>
        <translation>Es decir, horas y centésimas de hora.</translation>
    </message>
    <message>
        <source>Elapsed Hours will be rounded to nearest Minute</source>
        <translation>Horas transcurridas redondeadas al minuto</translation>
    </message>
    <message>
        <source>Elapsed Hours will be rounded to nearest Quarter Hour</source>
        <translation>Horas transcurridas redondeadas al cuarto de hora</translation>
    </message>
    <message>
        <source>Total Hours ONLY will be rounded to nearest Quarter Hour </source>
        <translation>SOLO el total de horas se redondea al cuarto de hora </translation>
    </message>
    <message>
        <source>                                   Options</source>
        <translation>                                   Opciones</translation>
    </message>
    <message>
        <source>Please enter a positive number from 1 to 60 minutes.</source>
        <translation>Escriba un número positivo de 1 a 60 minutos.</translation>
    </message>
    <message>
        <source>You can place a &quot;0&quot; zero to cancel this option</source>
        <translation>Puede poner un &quot;0&quot; (cero) para anular esta opción</translation>
    </message>
    <message>
        <source>Please enter a negative number from 1 to 60 minutes.</source>
        <translation>Escriba un número negativo de 1 a 60 minutos.</translation>
    </message>
    <message>
        <source>You can place a &quot;0&quot; zero to cancel this option.</source>
        <translation>Puede poner un &quot;0&quot; (cero) para anular esta opción.</translation>
    </message>
    <message>
        <source>Sound Test</source>
        <translation>Prueba de sonido</translation>
    </message>
    <message>
        <source>Your system cannot play Sound Files.</source>
        <translation>Su sistema no puede reproducir archivos de sonido.</translation>
    </message>
    <message>
        <source>Make sure you set the Sound Settings to &quot;NO&quot;.</source>
        <translation>Asegúrese de poner los sonidos en &quot;NO&quot;.</translation>
    </message>
    <message>
        <source>No calculator could be started. Install a desktop calculator such as GNOME Calculator, KCalc or Galculator.</source>
        <translation>No se ha podido abrir ninguna calculadora. Instale una calculadora de escritorio, como GNOME Calculator, KCalc o Galculator.</translation>
    </message>
    <message>
        <source>Are you sure you want to Exit the Program?</source>
        <translation>¿Seguro que desea salir del programa?</translation>
    </message>
    <message>
        <source>Do you want to save the Hourleaf?</source>
        <translation>¿Desea guardar la hoja de horas?</translation>
    </message>
    <message>
        <source>   Press enter after you add the name of       the Employee on the time card.    (You may subtitute any other identification reference)</source>
        <translation>   Pulse Intro después de escribir el nombre del       empleado de la tarjeta de horas.    (Puede usar cualquier otra referencia de identificación)</translation>
    </message>
    <message>
        <source>********** Not a Valid Entry **********</source>
        <translation>********** Entrada no válida **********</translation>
    </message>
    <message>
        <source>12 Hour Clock Format</source>
        <translation>Formato de 12 horas</translation>
    </message>
    <message>
        <source>You must place &quot;a&quot; for AM or &quot;p&quot; for PM to Enter a time.</source>
        <translation>Debe poner &quot;a&quot; para AM o &quot;p&quot; para PM al introducir una hora.</translation>
    </message>
    <message>
        <source>Use the slash ( / ) on the keypad to enter &quot;a&quot; for AM</source>
        <translation>Use la barra ( / ) del teclado numérico para escribir &quot;a&quot; (AM)</translation>
    </message>
    <message>
        <source>or the asterisk ( * ) on the keypad to enter a &quot;p&quot; for PM.</source>
        <translation>o el asterisco ( * ) del teclado numérico para escribir &quot;p&quot; (PM).</translation>
    </message>
    <message>
        <source>There is no need for &quot;a&quot; or &quot;p&quot; in 24 Hour Format.</source>
        <translation>En el formato de 24 horas no hacen falta &quot;a&quot; ni &quot;p&quot;.</translation>
    </message>
    <message>
        <source> You can change to 24 Hour format through the Options menu.</source>
        <translation> Puede cambiar al formato de 24 horas en el menú Opciones.</translation>
    </message>
    <message>
        <source>You must place &quot;a&quot; for AM or &quot;p&quot; for PM to Enter.</source>
        <translation>Debe poner &quot;a&quot; para AM o &quot;p&quot; para PM al introducirla.</translation>
    </message>
    <message>
        <source> Use the slash ( / ) on the keypad to enter &quot;a&quot; for AM</source>
        <translation> Use la barra ( / ) del teclado numérico para escribir &quot;a&quot; (AM)</translation>
    </message>
    <message>
        <source> You can change to 24 Hour format through Time Format menu.</source>
        <translation> Puede cambiar al formato de 24 horas en el formato de hora de Opciones.</translation>
    </message>
    <message>
        <source>Please do not use &quot;a&quot; for AM or</source>
        <translation>No use &quot;a&quot; para AM ni</translation>
    </message>
    <message>
        <source>&quot;p&quot; for PM with 24 Hour format.</source>
        <translation>&quot;p&quot; para PM con el formato de 24 horas.</translation>
    </message>
    <message>
        <source>If you want to use AM or PM with your entries,</source>
        <translation>Si quiere usar AM o PM en sus entradas,</translation>
    </message>
    <message>
        <source>then change the entry format to 12 Hour.</source>
        <translation>cambie el formato de entrada a 12 horas.</translation>
    </message>
    <message>
        <source> This is not a proper 12 Hour clock format.</source>
        <translation> Esta hora no es válida en el formato de 12 horas.</translation>
    </message>
    <message>
        <source> Redo the entry or change the Format settings to</source>
        <translation> Vuelva a escribirla o cambie el formato a</translation>
    </message>
    <message>
        <source> 24 Hour and redo the Hourleaf.</source>
        <translation> 24 horas y vuelva a hacer la hoja de horas.</translation>
    </message>
    <message>
        <source>This is the last entry for the hourleaf</source>
        <translation>Esta es la última entrada de la hoja de horas</translation>
    </message>
    <message>
        <source>You cannot enter a Break time with the OUT Entry button.</source>
        <translation>No puede anotar un descanso en la casilla de SALIDA.</translation>
    </message>
    <message>
        <source>Please enter the Break time during the IN Entry.</source>
        <translation>Anote el descanso en la casilla de ENTRADA.</translation>
    </message>
    <message>
        <source>You cannot edit a previously saved file....See the help file for more details.</source>
        <translation>No puede modificar un archivo ya guardado... Consulte la ayuda para más detalles.</translation>
    </message>
    <message>
        <source> You must use a decimal point for Decimal Entry</source>
        <translation> En el formato decimal debe usar el punto decimal</translation>
    </message>
    <message>
        <source> This is not a valid time for decimal entry</source>
        <translation> Esta hora no es válida en el formato decimal</translation>
    </message>
    <message>
        <source>Not a Valid Time for Decimal Entry</source>
        <translation>Hora no válida en el formato decimal</translation>
    </message>
    <message>
        <source>Please close Options.  Thank You.</source>
        <translation>Cierre las opciones, por favor.  Gracias.</translation>
    </message>
    <message>
        <source>You must enter a Tabulation date to continue.</source>
        <translation>Debe escribir una fecha de tabulación para continuar.</translation>
    </message>
    <message>
        <source>You cannot Erase a Hourleaf when the Editor is in use.</source>
        <translation>No puede borrar una hoja de horas mientras el editor está abierto.</translation>
    </message>
    <message>
        <source>The Hourleaf is already erased</source>
        <translation>La hoja de horas ya está borrada</translation>
    </message>
    <message>
        <source>There are no Entries to be saved</source>
        <translation>No hay entradas que guardar</translation>
    </message>
    <message>
        <source>The Hourleaf must have an Employee name</source>
        <translation>La hoja de horas debe tener el nombre del empleado</translation>
    </message>
    <message>
        <source>or other identification to save the file.</source>
        <translation>u otra identificación para guardar el archivo.</translation>
    </message>
    <message>
        <source>Please close the options screen</source>
        <translation>Cierre la pantalla de opciones, por favor</translation>
    </message>
    <message>
        <source>File Path = </source>
        <translation>Ruta del archivo = </translation>
    </message>
    <message>
        <source>Total Hours for an opened file reflects how rounding was when saved.</source>
        <translation>El total de horas de un archivo abierto refleja el redondeo que había al guardarlo.</translation>
    </message>
    <message>
        <source>The Hourleaf could not be opened.</source>
        <translation>No se ha podido abrir la hoja de horas.</translation>
    </message>
    <message>
        <source>Time Editor</source>
        <translation>Editor de horas</translation>
    </message>
    <message>
        <source>     Row #</source>
        <translation>     Fila n.º </translation>
    </message>
    <message>
        <source>You cannot select another row until you fill the row you inserted.</source>
        <translation>No puede elegir otra fila hasta que rellene la fila que ha insertado.</translation>
    </message>
    <message>
        <source>If you want to delete the inserted row then fill it first and delete it.</source>
        <translation>Si quiere borrar la fila insertada, rellénela primero y luego bórrela.</translation>
    </message>
    <message>
        <source>You are not allowed to edit a previously saved Hourleaf.</source>
        <translation>No se puede modificar una hoja de horas ya guardada.</translation>
    </message>
    <message>
        <source>If you need to recalculate this Hourleaf then Print a copy and </source>
        <translation>Si necesita recalcular esta hoja de horas, imprima una copia y </translation>
    </message>
    <message>
        <source>re-enter the changes as a New Hourleaf.</source>
        <translation>vuelva a introducir los cambios en una hoja de horas nueva.</translation>
    </message>
    <message>
        <source>You may then save the new file replacing the old file.</source>
        <translation>Después puede guardar el archivo nuevo en lugar del antiguo.</translation>
    </message>
    <message>
        <source>You must select a row between #1 and #</source>
        <translation>Debe elegir una fila entre la n.º 1 y la n.º </translation>
    </message>
    <message>
        <source> to Edit a time entry</source>
        <translation> para modificar una hora</translation>
    </message>
    <message>
        <source>Please enter a positive or negative number of minutes for the Break Entry</source>
        <translation>Escriba para el descanso un número de minutos, positivo o negativo</translation>
    </message>
    <message>
        <source>Please enter a number from 1 to 60 minutes. Positive or negative</source>
        <translation>Escriba un número de 1 a 60 minutos, positivo o negativo</translation>
    </message>
    <message>
        <source>The Hourleaf is full. Delete a row before you insert one.</source>
        <translation>La hoja de horas está llena. Borre una fila antes de insertar otra.</translation>
    </message>
    <message>
        <source>Password Change</source>
        <translation>Cambio de contraseña</translation>
    </message>
    <message>
        <source>      You are about to change your password.</source>
        <translation>      Va a cambiar su contraseña.</translation>
    </message>
    <message>
        <source>Please Enter the Old Password to allow a change.</source>
        <translation>Escriba la contraseña actual para poder cambiarla.</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Please reconfirm your password</source>
        <translation>Vuelva a confirmar la contraseña</translation>
    </message>
    <message>
        <source>Your Password has been saved</source>
        <translation>Se ha guardado la contraseña</translation>
    </message>
    <message>
        <source>The password could not be stored. The lock stays as it was.</source>
        <translation>No se ha podido guardar la contraseña. El bloqueo sigue como estaba.</translation>
    </message>
    <message>
        <source> There are no entries on the Hourleaf to print.</source>
        <translation> La hoja de horas no tiene entradas que imprimir.</translation>
    </message>
    <message>
        <source>Please Select &quot;Report Font&quot; under Settings Menu.</source>
        <translation>Elija la letra de los informes en el menú Configuración.</translation>
    </message>
    <message>
        <source>No printer is installed. Install a printer, or use Export to PDF to keep the Hourleaf as a file.</source>
        <translation>No hay ninguna impresora instalada. Instale una impresora o use Exportar a PDF para guardar la hoja de horas en un archivo.</translation>
    </message>
    <message>
        <source>The Hourleaf could not be printed: </source>
        <translation>No se ha podido imprimir la hoja de horas: </translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written: </source>
        <translation>No se ha podido escribir el archivo PDF: </translation>
    </message>
    <message>
        <source>The desktop could not open </source>
        <translation>El escritorio no ha podido abrir </translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>Current Entry</source>
        <translation>Entrada actual</translation>
    </message>
    <message>
        <source>Hourleafs Saved List</source>
        <translation>Lista de hojas guardadas</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Fixed Background</source>
        <translation>Fondo de la cabecera</translation>
    </message>
    <message>
        <source>Fixed Text Color</source>
        <translation>Color del texto de la cabecera</translation>
    </message>
    <message>
        <source>Fixed Grid Line Color</source>
        <translation>Color de las líneas de la cabecera</translation>
    </message>
    <message>
        <source>Grid Background</source>
        <translation>Fondo de la tabla</translation>
    </message>
    <message>
        <source>Grid Text Color</source>
        <translation>Color del texto de la tabla</translation>
    </message>
    <message>
        <source>Grid Line Color</source>
        <translation>Color de las líneas de la tabla</translation>
    </message>
    <message>
        <source>Time In</source>
        <translation>Hora de entrada</translation>
    </message>
    <message>
        <source>Time Out</source>
        <translation>Hora de salida</translation>
    </message>
    <message>
        <source>Default Colors (All)</source>
        <translation>Colores predeterminados (todos)</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Ruta del archivo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message>
        <source>Check Password</source>
        <translation>Comprobar contraseña</translation>
    </message>
    <message>
        <source>Hourleaf files (*.hlc)</source>
        <translation>Hojas de horas (*.hlc)</translation>
    </message>
    <message>
        <source>Hourleaf Calculator Help</source>
        <translation>Ayuda de Hourleaf Calculator</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>No se ha encontrado el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>a new page could not be started.</source>
        <translation>no se ha podido empezar una página nueva.</translation>
    </message>
    <message>
        <source>the document could not be finished.</source>
        <translation>no se ha podido terminar el documento.</translation>
    </message>
    <message>
        <source>the print module could not be loaded (%1).</source>
        <translation>no se ha podido cargar el módulo de impresión (%1).</translation>
    </message>
    <message>
        <source>no printer is installed.</source>
        <translation>no hay ninguna impresora instalada.</translation>
    </message>
    <message>
        <source>the printer %1 could not be opened.</source>
        <translation>no se ha podido abrir la impresora %1.</translation>
    </message>
    <message>
        <source>the file %1 could not be written.</source>
        <translation>no se ha podido escribir el archivo %1.</translation>
    </message>
    <message>
        <source>Hourleaf</source>
        <translation>Hoja de horas</translation>
    </message>
    <message>
        <source>A card was recovered: it was not saved when the program last ended.</source>
        <translation>Se ha recuperado una hoja: no estaba guardada cuando el programa terminó la última vez.</translation>
    </message>
    <message>
        <source>Employee: </source>
        <translation>Empleado: </translation>
    </message>
    <message>
        <source>Date Tabulated: </source>
        <translation>Fecha de tabulación: </translation>
    </message>
    <message>
        <source>Total Hours: </source>
        <translation>Total de horas: </translation>
    </message>
    <message>
        <source>The saved card has changed or is gone since this correction began: it is not replaced. Save the corrected card under another name.</source>
        <translation>La tarjeta guardada ha cambiado o ya no está desde que empezó esta corrección: no se reemplaza. Guarde la tarjeta corregida con otro nombre.</translation>
    </message>
    <message>
        <source>Being corrected, from the file: </source>
        <translation>En corrección, del archivo: </translation>
    </message>
    <message>
        <source>Reason for the correction: </source>
        <translation>Motivo de la corrección: </translation>
    </message>
    <message>
        <source>Do you want to open it? Yes puts it back on screen to be saved; No discards it.</source>
        <translation>¿Desea abrirla? Sí la vuelve a poner en pantalla para guardarla; No la descarta.</translation>
    </message>
    <message>
        <source>The Hourleaf could not be saved: the file %1 could not be written to the disk (%2).</source>
        <translation>No se pudo guardar la hoja: el archivo %1 no se pudo escribir en el disco (%2).</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file.</source>
        <translation>es una tubería con nombre, no un archivo normal.</translation>
    </message>
    <message>
        <source>it is a device, not a regular file.</source>
        <translation>es un dispositivo, no un archivo normal.</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file.</source>
        <translation>es un socket, no un archivo normal.</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file.</source>
        <translation>es una carpeta, no un archivo normal.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>no es un archivo normal.</translation>
    </message>
    <message>
        <source>The Hourleaf cannot be saved: a file name cannot hold </source>
        <translation>No se puede guardar la hoja: un nombre de archivo no puede contener </translation>
    </message>
    <message>
        <source>. Please choose another name.</source>
        <translation>. Elija otro nombre, por favor.</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>un carácter de control</translation>
    </message>
    <message>
        <source>The stored password cannot be read; remove the file </source>
        <translation>No se puede leer la contraseña guardada; elimine el archivo </translation>
    </message>
    <message>
        <source>Passwords cannot be checked or set now: the password library could not be loaded.</source>
        <translation>Ahora no se pueden comprobar ni establecer contraseñas: no se pudo cargar la biblioteca de contraseñas.</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>In Punch</source>
        <translation>Fichaje de entrada</translation>
    </message>
    <message>
        <source>Out Punch</source>
        <translation>Fichaje de salida</translation>
    </message>
    <message>
        <source>Break Addition</source>
        <translation>Descanso sumado</translation>
    </message>
    <message>
        <source>Break Deduction</source>
        <translation>Descanso restado</translation>
    </message>
    <message>
        <source>Row Edit</source>
        <translation>Edición de fila</translation>
    </message>
    <message>
        <source>Break Edit</source>
        <translation>Edición de descanso</translation>
    </message>
    <message>
        <source>The Hourleaf file could not be found:</source>
        <translation>No se ha encontrado el archivo de la hoja de horas:</translation>
    </message>
    <message>
        <source>It has been taken off the list of recent Hourleafs.</source>
        <translation>Se ha quitado de la lista de hojas recientes.</translation>
    </message>
    <message>
        <source>It may have been moved or deleted.</source>
        <translation>Puede que se haya movido o borrado.</translation>
    </message>
    <message>
        <source> to reset it.</source>
        <translation> para restablecerla.</translation>
    </message>
    <message>
        <source>The export could not be saved: the file %1 could not be created (%2).</source>
        <translation>No se ha podido guardar la exportación: no se ha podido crear el archivo %1 (%2).</translation>
    </message>
    <message>
        <source>The export could not be saved: writing %1 failed (%2).</source>
        <translation>No se ha podido guardar la exportación: ha fallado la escritura de %1 (%2).</translation>
    </message>
    <message>
        <source>The export could not be saved: the file %1 could not be written to the disk (%2).</source>
        <translation>No se ha podido guardar la exportación: no se ha podido escribir el archivo %1 en el disco (%2).</translation>
    </message>
    <message>
        <source>The export could not be saved: the file %1 could not be completed (%2).</source>
        <translation>No se ha podido guardar la exportación: no se ha podido completar el archivo %1 (%2).</translation>
    </message>
    <message>
        <source>Export to &amp;CSV…</source>
        <translation>Exportar a &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Herramien&amp;tas</translation>
    </message>
    <message>
        <source>Card &amp;Summary…</source>
        <translation>&amp;Resumen de la tarjeta…</translation>
    </message>
    <message>
        <source>Card Summary</source>
        <translation>Resumen de la tarjeta</translation>
    </message>
    <message>
        <source>Finish the row edit first: the summary shows its figures once the row is done.</source>
        <translation>Termine primero la edición de la fila: el resumen muestra sus cifras cuando la fila esté lista.</translation>
    </message>
    <message>
        <source>The card&apos;s total does not read as a number.</source>
        <translation>El total de la tarjeta no se lee como un número.</translation>
    </message>
    <message>
        <source>There are no entries on this card yet.</source>
        <translation>Esta tarjeta aún no tiene entradas.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Paid hours</source>
        <translation>Horas pagadas</translation>
    </message>
    <message>
        <source>Worked h:mm</source>
        <translation>Trabajado h:mm</translation>
    </message>
    <message>
        <source>Rounding minutes</source>
        <translation>Minutos de redondeo</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Hours per workday</source>
        <translation>Horas por jornada</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Día %1</translation>
    </message>
    <message>
        <source>Day %1: %2</source>
        <translation>Día %1: %2</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Marcaje</translation>
    </message>
    <message>
        <source>Break addition</source>
        <translation>Suma de descanso</translation>
    </message>
    <message>
        <source>Break deduction</source>
        <translation>Resta de descanso</translation>
    </message>
    <message>
        <source>Open (no OUT yet)</source>
        <translation>Abierta (aún sin SALIDA)</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Ilegible</translation>
    </message>
    <message>
        <source>Paid total</source>
        <translation>Total pagado</translation>
    </message>
    <message>
        <source>Paid total in h:mm</source>
        <translation>Total pagado en h:mm</translation>
    </message>
    <message>
        <source>Worked total in h:mm</source>
        <translation>Total trabajado en h:mm</translation>
    </message>
    <message>
        <source>Rounding difference in minutes</source>
        <translation>Diferencia de redondeo en minutos</translation>
    </message>
    <message>
        <source>Rounding paid %1 minutes more than worked on this card</source>
        <translation>El redondeo pagó %1 minutos más de lo trabajado en esta tarjeta</translation>
    </message>
    <message>
        <source>Rounding paid %1 minutes less than worked on this card</source>
        <translation>El redondeo pagó %1 minutos menos de lo trabajado en esta tarjeta</translation>
    </message>
    <message>
        <source>Rounding paid 1 minute more than worked on this card</source>
        <translation>El redondeo pagó 1 minuto más de lo trabajado en esta tarjeta</translation>
    </message>
    <message>
        <source>Rounding paid 1 minute less than worked on this card</source>
        <translation>El redondeo pagó 1 minuto menos de lo trabajado en esta tarjeta</translation>
    </message>
    <message>
        <source>Rounding paid exactly the time worked on this card</source>
        <translation>El redondeo pagó exactamente el tiempo trabajado en esta tarjeta</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Comprobaciones</translation>
    </message>
    <message>
        <source>Nothing to point out.</source>
        <translation>Nada que señalar.</translation>
    </message>
    <message>
        <source>Row %1: 24.00 hours from an IN and OUT that are equal (usually a typo)</source>
        <translation>Fila %1: 24.00 horas por una ENTRADA y una SALIDA iguales (suele ser un error de tecleo)</translation>
    </message>
    <message>
        <source>Row %1: longer than %2 hours</source>
        <translation>Fila %1: más de %2 horas</translation>
    </message>
    <message>
        <source>Row %1: the OUT is one minute before its IN</source>
        <translation>Fila %1: la SALIDA es un minuto anterior a su ENTRADA</translation>
    </message>
    <message>
        <source>The card&apos;s total is negative</source>
        <translation>El total de la tarjeta es negativo</translation>
    </message>
    <message>
        <source>Row %1: cells this program does not write; counted as the hours it pays</source>
        <translation>Fila %1: celdas que este programa no escribe; se cuentan como las horas que paga</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Paga</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Tarifa por hora</translation>
    </message>
    <message>
        <source>Overtime after (hours on the card)</source>
        <translation>Horas extra a partir de (horas de la tarjeta)</translation>
    </message>
    <message>
        <source>Overtime factor</source>
        <translation>Factor de horas extra</translation>
    </message>
    <message>
        <source>Overtime rule</source>
        <translation>Regla de horas extra</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Daily and weekly</source>
        <translation>Diaria y semanal</translation>
    </message>
    <message>
        <source>Daily overtime after (hours in a workday)</source>
        <translation>Horas extra diarias a partir de (horas de la jornada)</translation>
    </message>
    <message>
        <source>Double time after (hours in a workday)</source>
        <translation>Tiempo doble a partir de (horas de la jornada)</translation>
    </message>
    <message>
        <source>Workday in a row paid as overtime from its start</source>
        <translation>Jornada consecutiva pagada como horas extra desde su inicio</translation>
    </message>
    <message>
        <source>New workday after a gap of (hours)</source>
        <translation>Nueva jornada tras una pausa de (horas)</translation>
    </message>
    <message>
        <source>Regular hours</source>
        <translation>Horas normales</translation>
    </message>
    <message>
        <source>Overtime hours</source>
        <translation>Horas extra</translation>
    </message>
    <message>
        <source>Double-time hours</source>
        <translation>Horas de tiempo doble</translation>
    </message>
    <message>
        <source>Regular pay</source>
        <translation>Paga normal</translation>
    </message>
    <message>
        <source>Overtime pay</source>
        <translation>Paga de horas extra</translation>
    </message>
    <message>
        <source>Double-time pay</source>
        <translation>Paga de tiempo doble</translation>
    </message>
    <message>
        <source>Gross pay</source>
        <translation>Paga bruta</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>No es un número</translation>
    </message>
    <message>
        <source>Must not be negative</source>
        <translation>No puede ser negativo</translation>
    </message>
    <message>
        <source>Must be at least 1</source>
        <translation>Debe ser al menos 1</translation>
    </message>
    <message>
        <source>Too large</source>
        <translation>Demasiado grande</translation>
    </message>
    <message>
        <source>Too many decimals</source>
        <translation>Demasiados decimales</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Export to C&amp;SV…</source>
        <translation>Exportar a C&amp;SV…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>There are no entries on the Hourleaf to export.</source>
        <translation>No hay entradas en el Hourleaf para exportar.</translation>
    </message>
    <message>
        <source>Finish the row edit first, then export.</source>
        <translation>Termine primero la edición de la fila y luego exporte.</translation>
    </message>
    <message>
        <source>Summarize &amp;Cards…</source>
        <translation>Resumir &amp;tarjetas…</translation>
    </message>
    <message>
        <source>Crew Summary</source>
        <translation>Resumen del equipo</translation>
    </message>
    <message>
        <source>Choose C&amp;ards…</source>
        <translation>Elegir t&amp;arjetas…</translation>
    </message>
    <message>
        <source>Choose &amp;Folder…</source>
        <translation>Elegir car&amp;peta…</translation>
    </message>
    <message>
        <source>Choose cards, or a folder whose cards are to be summarized together.</source>
        <translation>Elija tarjetas, o una carpeta cuyas tarjetas se resumirán juntas.</translation>
    </message>
    <message>
        <source>Reading the cards…</source>
        <translation>Leyendo las tarjetas…</translation>
    </message>
    <message>
        <source>%1 with figures, %2 without figures, %3 refused</source>
        <translation>%1 con cifras, %2 sin cifras, %3 rechazadas</translation>
    </message>
    <message>
        <source>Crew total</source>
        <translation>Total del equipo</translation>
    </message>
    <message>
        <source>Correct the pay fields first.</source>
        <translation>Corrija primero los campos de pago.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Tabulation date</source>
        <translation>Fecha de tabulación</translation>
    </message>
    <message>
        <source>Filled rows</source>
        <translation>Filas llenas</translation>
    </message>
    <message>
        <source>Paid h:mm</source>
        <translation>Pagado h:mm</translation>
    </message>
    <message>
        <source>Check findings</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>the file %1 could not be created (%2).</source>
        <translation>no se ha podido crear el archivo %1 (%2).</translation>
    </message>
    <message>
        <source>writing %1 failed (%2).</source>
        <translation>ha fallado la escritura de %1 (%2).</translation>
    </message>
    <message>
        <source>the file %1 could not be written to the disk (%2).</source>
        <translation>no se ha podido escribir el archivo %1 en el disco (%2).</translation>
    </message>
    <message>
        <source>the file %1 could not be completed (%2).</source>
        <translation>no se ha podido completar el archivo %1 (%2).</translation>
    </message>
    <message>
        <source>The Hourleaf could not be saved: %1</source>
        <translation>No se ha podido guardar la hoja de horas: %1</translation>
    </message>
    <message>
        <source>The export could not be saved: %1</source>
        <translation>No se ha podido guardar la exportación: %1</translation>
    </message>
    <message>
        <source>%1 was left as it is: %2</source>
        <translation>%1 se ha dejado como estaba: %2</translation>
    </message>
    <message>
        <source>%1 was left as it is: it is a symbolic link to %2. Choose that file itself to replace it.</source>
        <translation>%1 se ha dejado como estaba: es un enlace simbólico a %2. Elija ese mismo archivo para reemplazarlo.</translation>
    </message>
    <message>
        <source>summary</source>
        <translation>resumen</translation>
    </message>
    <message>
        <source>Crew</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Copied %1 rows and the totals, under the employee and date.</source>
        <translation>Se han copiado %1 filas y los totales, bajo el empleado y la fecha.</translation>
    </message>
    <message>
        <source>Copied 1 row and the totals, under the employee and date.</source>
        <translation>Se ha copiado 1 fila y los totales, bajo el empleado y la fecha.</translation>
    </message>
    <message>
        <source>Copied the employee, the date and the notice.</source>
        <translation>Se han copiado el empleado, la fecha y el aviso.</translation>
    </message>
    <message>
        <source>Date tabulated</source>
        <translation>Fecha de tabulación</translation>
    </message>
    <message>
        <source>the name</source>
        <translation>el nombre</translation>
    </message>
    <message>
        <source>the employee ID</source>
        <translation>el ID de empleado</translation>
    </message>
    <message>
        <source>the rate</source>
        <translation>la tarifa</translation>
    </message>
    <message>
        <source>the overtime rule</source>
        <translation>la regla de horas extra</translation>
    </message>
    <message>
        <source>the overtime after</source>
        <translation>el umbral de horas extra</translation>
    </message>
    <message>
        <source>the overtime factor</source>
        <translation>el factor de horas extra</translation>
    </message>
    <message>
        <source>the daily overtime after</source>
        <translation>el umbral diario de horas extra</translation>
    </message>
    <message>
        <source>the daily double time after</source>
        <translation>el umbral diario de horas dobles</translation>
    </message>
    <message>
        <source>the consecutive day</source>
        <translation>el día consecutivo</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 está vacío.</translation>
    </message>
    <message>
        <source>%1 holds a line break, a tab or another control character.</source>
        <translation>%1 contiene un salto de línea, un tabulador u otro carácter de control.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 no es un número.</translation>
    </message>
    <message>
        <source>%1 is below zero.</source>
        <translation>%1 es menor que cero.</translation>
    </message>
    <message>
        <source>%1 is below 1.</source>
        <translation>%1 es menor que 1.</translation>
    </message>
    <message>
        <source>%1 is larger than %2.</source>
        <translation>%1 es mayor que %2.</translation>
    </message>
    <message>
        <source>%1 has more than %2 decimals.</source>
        <translation>%1 tiene más de %2 decimales.</translation>
    </message>
    <message>
        <source>%1 is neither weekly nor daily.</source>
        <translation>%1 no es ni semanal (weekly) ni diaria (daily).</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3.</source>
        <translation>%1 no es un número entero de %2 a %3.</translation>
    </message>
    <message>
        <source>the daily double time after is below the daily overtime after.</source>
        <translation>el umbral diario de horas dobles es menor que el umbral diario de horas extra.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>The file is not an employees list: %1</source>
        <translation>El archivo no es una lista de empleados: %1</translation>
    </message>
    <message>
        <source>its first line is not the header Employee,Employee ID,Rate,Overtime Rule.</source>
        <translation>su primera línea no es el encabezado Employee,Employee ID,Rate,Overtime Rule.</translation>
    </message>
    <message>
        <source>its header has the unknown column &quot;%1&quot;.</source>
        <translation>su encabezado tiene la columna desconocida &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>its header has the column &quot;%1&quot; twice.</source>
        <translation>su encabezado tiene dos veces la columna &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the line has %1 fields instead of %2.</source>
        <translation>la línea tiene %1 campos en lugar de %2.</translation>
    </message>
    <message>
        <source>a quoted field has no closing double quote.</source>
        <translation>un campo entre comillas no tiene las comillas dobles de cierre.</translation>
    </message>
    <message>
        <source>a double quote stands inside a field that is not quoted.</source>
        <translation>hay comillas dobles dentro de un campo que no va entre comillas.</translation>
    </message>
    <message>
        <source>text follows the closing double quote of a field.</source>
        <translation>hay texto después de las comillas dobles de cierre de un campo.</translation>
    </message>
    <message>
        <source>the line is not valid UTF-8 text.</source>
        <translation>la línea no es texto UTF-8 válido.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is already on line %2.</source>
        <translation>el nombre &quot;%1&quot; ya está en la línea %2.</translation>
    </message>
    <message>
        <source>The file is not an employees list: it is larger than 8 MiB.</source>
        <translation>El archivo no es una lista de empleados: ocupa más de 8 MiB.</translation>
    </message>
    <message>
        <source>The employees list could not be saved: %1</source>
        <translation>No se pudo guardar la lista de empleados: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>ID de empleado</translation>
    </message>
    <message>
        <source>Hourly Rate</source>
        <translation>Tarifa por hora</translation>
    </message>
    <message>
        <source>Overtime Rule</source>
        <translation>Regla de horas extra</translation>
    </message>
    <message>
        <source>Overtime After</source>
        <translation>Horas extra a partir de</translation>
    </message>
    <message>
        <source>Overtime Factor</source>
        <translation>Factor de horas extra</translation>
    </message>
    <message>
        <source>Daily Overtime After</source>
        <translation>Horas extra diarias a partir de</translation>
    </message>
    <message>
        <source>Daily Double Time After</source>
        <translation>Horas dobles diarias a partir de</translation>
    </message>
    <message>
        <source>Consecutive Day</source>
        <translation>Día consecutivo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Por omisión</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Fila %1: %2</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is already on row %2.</source>
        <translation>el nombre &quot;%1&quot; ya está en la fila %2.</translation>
    </message>
    <message>
        <source>The employees list %1 could not be used: %2 Mend or move the file, then open Employees again.</source>
        <translation>No se pudo usar la lista de empleados %1: %2 Corrija o mueva el archivo y vuelva a abrir Empleados.</translation>
    </message>
    <message>
        <source>The employees list was not read, so it is not replaced.</source>
        <translation>La lista de empleados no se leyó, así que no se sustituye.</translation>
    </message>
    <message>
        <source>The employees list could not be saved: there is no data folder to keep it in.</source>
        <translation>No se pudo guardar la lista de empleados: no hay carpeta de datos donde guardarla.</translation>
    </message>
    <message>
        <source>The employees list could not be saved: the folder %1 could not be created.</source>
        <translation>No se pudo guardar la lista de empleados: no se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>%1 could not be imported: %2</source>
        <translation>No se pudo importar %1: %2</translation>
    </message>
    <message>
        <source>no pay terms for this employee: defaults used</source>
        <translation>sin condiciones de pago para este empleado: se usan los valores por omisión</translation>
    </message>
    <message>
        <source>Pay terms of %1 (ID %2): %3, %4 an hour</source>
        <translation>Condiciones de pago de %1 (ID %2): %3, %4 por hora</translation>
    </message>
    <message>
        <source>Pay terms of %1: %2, %3 an hour</source>
        <translation>Condiciones de pago de %1: %2, %3 por hora</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>semanal</translation>
    </message>
    <message>
        <source>daily and weekly</source>
        <translation>diaria y semanal</translation>
    </message>
    <message>
        <source>the employees list could not be read: defaults used</source>
        <translation>no se pudo leer la lista de empleados: se usan los valores por omisión</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Empleados</translation>
    </message>
    <message>
        <source>A name as written on the cards. An empty cell takes the default from the pay fields.</source>
        <translation>El nombre tal como se escribe en las tarjetas. Una celda vacía toma el valor por omisión de los campos de paga.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importar…</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xportar…</translation>
    </message>
    <message>
        <source>Import Employees</source>
        <translation>Importar empleados</translation>
    </message>
    <message>
        <source>Export Employees</source>
        <translation>Exportar empleados</translation>
    </message>
    <message>
        <source>&amp;Employees…</source>
        <translation>&amp;Empleados…</translation>
    </message>
    <message>
        <source>The file is not an employees list: it holds more than %1 employees.</source>
        <translation>El archivo no es una lista de empleados: contiene más de %1 empleados.</translation>
    </message>
    <message>
        <source>the line has more than %1 fields.</source>
        <translation>la línea tiene más de %1 campos.</translation>
    </message>
    <message>
        <source>The corrections file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo de correcciones %1: %2</translation>
    </message>
    <message>
        <source>it does not begin with the byte-order mark of UTF-8.</source>
        <translation>no empieza con la marca de orden de bytes de UTF-8.</translation>
    </message>
    <message>
        <source>its first line is not the header of a corrections file.</source>
        <translation>su primera línea no es la cabecera de un archivo de correcciones.</translation>
    </message>
    <message>
        <source>line %1 is not a correction: %2</source>
        <translation>la línea %1 no es una corrección: %2</translation>
    </message>
    <message>
        <source>it holds %1 fields instead of 9.</source>
        <translation>contiene %1 campos en lugar de 9.</translation>
    </message>
    <message>
        <source>its kind is unknown.</source>
        <translation>su tipo es desconocido.</translation>
    </message>
    <message>
        <source>its time is not a date and time with its offset.</source>
        <translation>su hora no es una fecha y hora con su desfase.</translation>
    </message>
    <message>
        <source>its row is not from 1 to 100.</source>
        <translation>su fila no está entre 1 y 100.</translation>
    </message>
    <message>
        <source>its field is unknown.</source>
        <translation>su campo es desconocido.</translation>
    </message>
    <message>
        <source>a quoted field is not closed.</source>
        <translation>un campo entre comillas no está cerrado.</translation>
    </message>
    <message>
        <source>it does not end with a carriage return and line feed.</source>
        <translation>no termina con un retorno de carro y un salto de línea.</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB.</source>
        <translation>ocupa más de 1 MiB.</translation>
    </message>
    <message>
        <source>Co&amp;rrect This Card…</source>
        <translation>Co&amp;rregir esta tarjeta…</translation>
    </message>
    <message>
        <source>Why is this card corrected? The reason is kept in its corrections file.</source>
        <translation>¿Por qué se corrige esta tarjeta? El motivo se guarda en su archivo de correcciones.</translation>
    </message>
    <message>
        <source>Correct This Card</source>
        <translation>Corregir esta tarjeta</translation>
    </message>
    <message>
        <source>A correction needs a reason.</source>
        <translation>Una corrección necesita un motivo.</translation>
    </message>
    <message>
        <source>No rounding gives this card&apos;s Elapsed Hours and total again: rows you change are reckoned with the rounding chosen in the Options.</source>
        <translation>Ningún redondeo reproduce las horas transcurridas y el total de esta tarjeta: las filas que cambie se calculan con el redondeo elegido en las Opciones.</translation>
    </message>
    <message>
        <source>Nothing on the card was changed: there is nothing to save.</source>
        <translation>No se cambió nada en la tarjeta: no hay nada que guardar.</translation>
    </message>
    <message>
        <source>Replace the saved card with the corrected one?</source>
        <translation>¿Reemplazar la tarjeta guardada por la corregida?</translation>
    </message>
    <message>
        <source>No saves the corrected card under another name.</source>
        <translation>No guarda la tarjeta corregida con otro nombre.</translation>
    </message>
    <message>
        <source>The card was saved, but its corrections file could not be written:</source>
        <translation>La tarjeta se guardó, pero no se pudo escribir su archivo de correcciones:</translation>
    </message>
    <message>
        <source>The card cannot be corrected:</source>
        <translation>No se puede corregir la tarjeta:</translation>
    </message>
    <message>
        <source>corrected once; last %1 by %2: %3</source>
        <translation>corregida una vez; la última, %1, por %2: %3</translation>
    </message>
    <message>
        <source>corrected %1 times; last %2 by %3: %4</source>
        <translation>corregida %1 veces; la última, %2, por %3: %4</translation>
    </message>
    <message>
        <source>Employee&apos;s signature</source>
        <translation>Firma del empleado</translation>
    </message>
    <message>
        <source>Supervisor&apos;s signature</source>
        <translation>Firma del supervisor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>&amp;Verify Card…</source>
        <translation>&amp;Verificar tarjeta…</translation>
    </message>
    <message>
        <source>Verify Card</source>
        <translation>Verificar tarjeta</translation>
    </message>
    <message>
        <source>The card cannot be verified:</source>
        <translation>La tarjeta no se puede verificar:</translation>
    </message>
    <message>
        <source>The card holds no rows to verify.</source>
        <translation>La tarjeta no tiene filas que verificar.</translation>
    </message>
    <message>
        <source>Row %1 does not agree with the saved card.</source>
        <extracomment>%1 is the row&apos;s number on the card.</extracomment>
        <translation>La fila %1 no coincide con la tarjeta guardada.</translation>
    </message>
    <message>
        <source>%1:   saved %2   keyed %3</source>
        <extracomment>One field side by side: %1 its name, %2 the saved value, %3 the value keyed now.</extracomment>
        <translation>%1:   guardado %2   tecleado %3</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>&amp;Keep Stored Value</source>
        <translation>&amp;Conservar el valor guardado</translation>
    </message>
    <message>
        <source>&amp;Take New Value</source>
        <translation>&amp;Tomar el valor nuevo</translation>
    </message>
    <message>
        <source>Key the Row &amp;Again</source>
        <translation>Teclear la fila de &amp;nuevo</translation>
    </message>
    <message>
        <source>%1 of %2 fields agree (%3 %)</source>
        <extracomment>%1 agreeing fields of %2, %3 percent.</extracomment>
        <translation>%1 de %2 campos coinciden (%3 %)</translation>
    </message>
    <message>
        <source>End the verification now? The rows not keyed yet count as not agreeing.</source>
        <translation>¿Terminar ya la verificación? Las filas aún no tecleadas cuentan como no coincidentes.</translation>
    </message>
    <message>
        <source>The card is being verified: press Escape in the entry boxes to end it first.</source>
        <translation>La tarjeta se está verificando: pulse Escape en las casillas de entrada para terminarla primero.</translation>
    </message>
    <message>
        <source>The verification could not be recorded in the corrections file:</source>
        <translation>La verificación no se pudo anotar en el archivo de correcciones:</translation>
    </message>
    <message>
        <source>The values you took are shown as a correction with the reason &quot;verification&quot;: save the card to keep them.</source>
        <translation>Los valores que tomó se muestran como una corrección con el motivo &quot;verification&quot;: guarde la tarjeta para conservarlos.</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Correcciones</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>diaria</translation>
    </message>
    <message>
        <source>defaults</source>
        <translation>por omisión</translation>
    </message>
    <message>
        <source>corrected once</source>
        <translation>corregida una vez</translation>
    </message>
    <message>
        <source>corrected %1 times</source>
        <translation>corregida %1 veces</translation>
    </message>
    <message>
        <source>verified %1 %</source>
        <translation>verificada al %1 %</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>verificada</translation>
    </message>
    <message>
        <source>corrections file unreadable</source>
        <translation>archivo de correcciones ilegible</translation>
    </message>
    <message>
        <source>%1 Every card is priced with the pay fields below.</source>
        <translation>%1 Todas las tarjetas se pagan con los campos de pago de abajo.</translation>
    </message>
</context>
</TS>
